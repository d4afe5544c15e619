#include "platform/ui/saved_work.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

#include "platform/rtl/translation.h"

namespace ui {

namespace {

// The largest text kept: a log of a few hundred bytes, so anything far beyond is not ours.
constexpr qint64 kLargest = 64 * 1024;

// $XDG_DATA_HOME/velmorat, or ~/.local/share/velmorat where it is not set to an absolute path.
QString Folder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  QString base = dataHome != nullptr && dataHome[0] == '/' ? QString::fromLocal8Bit(dataHome)
                                                           : QDir::homePath() + "/.local/share";
  return base + "/velmorat";
}

QString PathOf(const std::string& name) { return Folder() + "/" + QString::fromStdString(name); }

}  // namespace

std::optional<std::string> ReadSavedWork(const std::string& name) {
  QFile file(PathOf(name));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(kLargest + 1);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

TFileWriteResult WriteSavedWork(const std::string& name, const std::string& text) {
  if (!QDir().mkpath(Folder())) {
    return {false,
            rtl::Substitute(rtl::Tr("Der Ordner %1 ließ sich nicht anlegen."), {Folder().toStdString()})};
  }
  return SaveTextFile(text, PathOf(name).toStdString());
}

std::string SetSavedWorkAside(const std::string& name) {
  const QString path = PathOf(name);
  for (int number = 1; number < 1000; ++number) {
    const QString aside = path + ".beiseite-" + QString::number(number);
    if (QFileInfo::exists(aside)) continue;
    return QFile::rename(path, aside) ? aside.toStdString() : std::string();
  }
  return {};
}

}  // namespace ui
