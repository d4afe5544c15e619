// Sound on the desktop through Qt Multimedia's audio output: the samples as 16-bit PCM from a
// buffer of their own. A build without Qt Multimedia (a cross build) plays nothing.
#include <QApplication>

#include "platform/ui/platform_sound.h"

#ifdef VELMORAT_QT_MULTIMEDIA
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#endif

namespace ui {

#ifdef VELMORAT_QT_MULTIMEDIA
namespace {

// The sound playing now: its output and the bytes it reads, owned by the application object.
class Player final : public QObject {
 public:
  Player(const QAudioDevice& device, const QAudioFormat& format, QByteArray pcm)
      : QObject(qApp), buffer_(this) {
    buffer_.setData(std::move(pcm));
    buffer_.open(QIODevice::ReadOnly);
    sink_ = new QAudioSink(device, format, this);
    connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
      if (state == QAudio::IdleState || state == QAudio::StoppedState) deleteLater();
    });
    sink_->start(&buffer_);
  }

  void Stop() {
    sink_->stop();
    deleteLater();
  }

 private:
  QBuffer buffer_;
  QAudioSink* sink_ = nullptr;
};

// The default output, without the warnings Qt prints where no sound server runs: a machine
// without sound is no fault, it stays silent.
QAudioDevice DefaultOutput() {
  static QtMessageHandler previous = nullptr;
  previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtDebugMsg || type == QtWarningMsg || type == QtInfoMsg) return;
        if (previous != nullptr) {
          previous(type, context, text);
        } else {
          std::fprintf(stderr, "%s\n", qPrintable(text));
        }
      });
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(previous);
  return device;
}

QPointer<Player>& Playing() {
  static QPointer<Player> playing;
  return playing;
}

}  // namespace

void PlatformPlaySound(const std::vector<float>& samples, int sampleRate) {
  if (Playing()) Playing()->Stop();
  const QAudioDevice device = DefaultOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(sampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;
  QByteArray pcm(static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)), Qt::Uninitialized);
  auto* out = reinterpret_cast<std::int16_t*>(pcm.data());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    out[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
  }
  Playing() = new Player(device, format, std::move(pcm));
}
#else
void PlatformPlaySound(const std::vector<float>&, int) {}
#endif

}  // namespace ui
