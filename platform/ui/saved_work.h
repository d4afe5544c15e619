#pragma once

#include <optional>
#include <string>

#include "file_save.h"

namespace ui {

// The student's work that this device keeps between sessions: a short text under a name. The
// desktop keeps it in a file of that name under $XDG_DATA_HOME/velmorat/ (by default
// ~/.local/share/velmorat/), written whole through a temporary file, so that a full disk or a crash
// leaves the last complete text in place; the browser keeps it in the site's storage.

// The text kept under `name`; nothing when none is kept or it cannot be read.
std::optional<std::string> ReadSavedWork(const std::string& name);

// Keeps `text` under `name` in place of what was there.
TFileWriteResult WriteSavedWork(const std::string& name, const std::string& text);

// Moves what is kept under `name` out of the way (a damaged or foreign text), so that it is neither
// read again nor lost: to a name of its own beside it. Says where it went, for the notice; empty
// when it could not be moved.
std::string SetSavedWorkAside(const std::string& name);

}  // namespace ui
