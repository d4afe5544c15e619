#include "state_link.h"

#include <algorithm>
#include <cstddef>

#include "platform/rtl/translation.h"
#include "spectrum/log_text.h"

namespace state_link {

using rtl::Tr;

namespace {

// Parts after these many are not read, so a link of any length costs the same at most.
constexpr std::size_t kMostParts = 64;
// The notice names this many parts, each shortened to this many characters.
constexpr std::size_t kPartsNamed = 4;
constexpr std::size_t kShownLength = 32;
// A slider position read from a link is at most this: beyond every slider's range, which the
// slider then limits, and far from the end of int.
constexpr int kLargestPosition = 1000000;

// Writer and reader share these two words, so they cannot drift apart.
constexpr char kYes[] = "ja";
constexpr char kNo[] = "nein";

// ReadUnit spells the same two words again; change both together.
std::string_view UnitName(Unit unit) { return unit == Unit::Nm ? "nm" : "a0"; }

std::string_view ViewName(View view) {
  switch (view) {
    case View::Energy:
      return "energie";
    case View::Density:
      return "dichte";
    case View::Radial:
      return "radial";
    case View::Orbitals:
      return "orbitale";
    case View::TermScheme:
      return "termschema";
  }
  // Reached only by a value that is none of the enumerators.
  return "energie";
}

std::string_view QuantityName(Quantity quantity) {
  return quantity == Quantity::Density ? "dichte" : "radial";
}

std::string_view YesNo(bool value) { return value ? kYes : kNo; }

// A language's code as catalogs are named: two or three small letters, perhaps a country after
// '_' ("de", "en", "pt_BR"). Nothing else reaches the catalogs' folder as a name.
std::optional<std::string> ReadLanguage(std::string_view text) {
  const auto small = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
  const std::size_t letters = text.find('_') == std::string_view::npos ? text.size() : text.find('_');
  if (letters < 2 || letters > 3 || !std::all_of(text.begin(), text.begin() + letters, small))
    return std::nullopt;
  const std::string_view country = text.substr(letters);
  if (!country.empty() && (country.size() != 3 || !capital(country[1]) || !capital(country[2])))
    return std::nullopt;
  return std::string(text);
}

// A whole non-negative decimal number, limited to kLargestPosition; nothing for anything else.
std::optional<int> Number(std::string_view text) {
  // Without this check "e=" or the gap in "1--2" would count as 0.
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Limiting after every digit keeps the product within int however long the number is: value
    // never exceeds 1000000 before the multiplication, so the sum is at most 10000009. "99999999"
    // goes 999999, then 1000000, and stays there.
    value = std::min(kLargestPosition, value * 10 + (c - '0'));
  }
  return value;
}

std::optional<Unit> ReadUnit(std::string_view text) {
  if (text == "nm") return Unit::Nm;
  if (text == "a0") return Unit::Bohr;
  return std::nullopt;
}

std::optional<View> ReadView(std::string_view text) {
  // Compares with the words ViewName writes, so a new view needs adding to this list as well, or
  // its links are written but not read.
  for (const View view : {View::Energy, View::Density, View::Radial, View::Orbitals, View::TermScheme}) {
    if (text == ViewName(view)) return view;
  }
  return std::nullopt;
}

std::optional<Quantity> ReadQuantity(std::string_view text) {
  if (text == "dichte") return Quantity::Density;
  if (text == "radial") return Quantity::Radial;
  return std::nullopt;
}

std::optional<bool> ReadYesNo(std::string_view text) {
  if (text == kYes) return true;
  if (text == kNo) return false;
  return std::nullopt;
}

std::optional<int> ReadL(std::string_view text) {
  const std::optional<int> l = Number(text);
  // Only the upper end needs a check, as Number accepts no sign.
  if (l && *l <= 4) return l;
  return std::nullopt;
}

// Turns the factor in the link into the index of its button: "4" gives 3, while "5" is not in
// kZoomFactors and is refused.
std::optional<int> ReadZoom(std::string_view text) {
  const std::optional<int> factor = Number(text);
  if (!factor) return std::nullopt;
  const auto found = std::find(kZoomFactors.begin(), kZoomFactors.end(), *factor);
  if (found == kZoomFactors.end()) return std::nullopt;
  return static_cast<int>(found - kZoomFactors.begin());
}

// The positions of "e", coarse first: one to four numbers, split by '-'. The sliders not named stay
// where they are; nothing is taken unless every number given can be read.
std::optional<std::array<int, 4>> ReadSliders(std::string_view text, std::array<int, 4> sliders) {
  // `sliders` is a copy, so a failure halfway leaves the caller's positions alone. "136-10"
  // replaces the first two entries and returns at the missing second dash with the other two as
  // they came in.
  std::size_t index = 0;
  while (true) {
    const std::size_t dash = text.find('-');
    const std::optional<int> position = Number(text.substr(0, dash));
    // The index test comes before the write below: a fifth number, as in "1-2-3-4-5", refuses the
    // whole value instead of writing past the array. A trailing dash fails too, since it leaves an
    // empty number.
    if (!position || index == sliders.size()) return std::nullopt;
    sliders[index++] = *position;
    if (dash == std::string_view::npos) return sliders;
    text.remove_prefix(dash + 1);
  }
}

// Reads `value` with `read` into `target`: true when it could be read.
template <class T, class Read>
bool Take(std::string_view value, Read read, T& target) {
  // `target` is assigned only on success; ReadFragment relies on this to keep start values for
  // refused parts.
  const auto read_value = read(value);
  if (!read_value) return false;
  target = *read_value;
  return true;
}

}  // namespace

std::string WriteFragment(const StateLink& state) {
  std::string text = "e=";
  for (std::size_t i = 0; i < state.Sliders.size(); ++i) {
    if (i > 0) text += '-';
    text += std::to_string(state.Sliders[i]);
  }
  text += "&l=" + std::to_string(state.L);
  text += "&einheit=";
  text += UnitName(state.PlotUnit);
  text += "&ansicht=";
  text += ViewName(state.Shown);
  if (state.Shown == View::Orbitals) {
    const OrbitalSettings& orbital = state.Orbital;
    if (orbital.Shown) {
      text += "&orbital=";
      text += QuantityName(*orbital.Shown);
    }
    text += "&zoom=" + std::to_string(kZoomFactors[static_cast<std::size_t>(orbital.Zoom)]);
    text += "&achse1=";
    text += YesNo(orbital.Axis1);
    text += "&achse2=";
    text += YesNo(orbital.Axis2);
    text += "&infotext=";
    text += YesNo(orbital.InfoText);
    text += "&achseneinheit=";
    text += UnitName(orbital.AxisUnit);
  }
  if (state.Shown == View::TermScheme && !state.Log.empty())
    text += "&terme=" + spectrum::WriteLog(state.Log);
  if (!state.Language.empty()) text += "&sprache=" + state.Language;
  return text;
}

ReadResult ReadFragment(std::string_view fragment) {
  ReadResult result;
  StateLink& state = result.State;
  OrbitalSettings orbital;
  std::vector<std::string> orbitalParts;  // read, but only of use in the orbital view
  std::string logPart;                    // read, but only of use in the term scheme
  std::vector<std::string> keysSeen;
  bool viewRead = false;

  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  std::size_t parts = 0;
  while (!fragment.empty()) {
    const std::size_t amp = fragment.find('&');
    const std::string_view part = fragment.substr(0, amp);
    fragment.remove_prefix(amp == std::string_view::npos ? fragment.size() : amp + 1);
    if (part.empty()) continue;  // "a=1&&b=2" has no third part
    if (++parts > kMostParts) {
      result.Ignored.emplace_back(part);
      continue;
    }

    const std::size_t equals = part.find('=');
    const std::string_view key = part.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view{} : part.substr(equals + 1);
    bool read = false;
    bool ofOrbitals = false;
    const bool repeated = std::find(keysSeen.begin(), keysSeen.end(), key) != keysSeen.end();
    if (equals != std::string_view::npos && !repeated) {
      if (key == "e") {
        read = Take(
            value, [&state](std::string_view text) { return ReadSliders(text, state.Sliders); },
            state.Sliders);
      } else if (key == "l") {
        read = Take(value, ReadL, state.L);
      } else if (key == "einheit") {
        read = Take(value, ReadUnit, state.PlotUnit);
      } else if (key == "ansicht") {
        read = viewRead = Take(value, ReadView, state.Shown);
      } else if (key == "sprache") {
        read = Take(value, ReadLanguage, state.Language);
      } else if (key == "terme") {
        // A log of the term scheme: all of it or nothing.
        read = Take(value, spectrum::ReadLog, state.Log) && !state.Log.empty();
        if (read) logPart = part;
      } else {
        ofOrbitals = true;
        if (key == "orbital") {
          std::optional<Quantity> quantity;
          read = Take(value, ReadQuantity, quantity);
          if (read) orbital.Shown = quantity;
        } else if (key == "zoom") {
          read = Take(value, ReadZoom, orbital.Zoom);
        } else if (key == "achse1") {
          read = Take(value, ReadYesNo, orbital.Axis1);
        } else if (key == "achse2") {
          read = Take(value, ReadYesNo, orbital.Axis2);
        } else if (key == "infotext") {
          read = Take(value, ReadYesNo, orbital.InfoText);
        } else if (key == "achseneinheit") {
          read = Take(value, ReadUnit, orbital.AxisUnit);
        } else {
          ofOrbitals = false;
        }
      }
      keysSeen.emplace_back(key);
    }
    if (read) result.AnyRead = true;
    if (!read) {
      result.Ignored.emplace_back(part);
    } else if (ofOrbitals) {
      orbitalParts.emplace_back(part);
    }
  }

  if (viewRead && state.Shown == View::Orbitals) {
    state.Orbital = orbital;
  } else {
    result.Ignored.insert(result.Ignored.end(), orbitalParts.begin(), orbitalParts.end());
  }
  if (!logPart.empty() && !(viewRead && state.Shown == View::TermScheme)) {
    state.Log.clear();
    result.Ignored.push_back(logPart);
  }
  return result;
}

// The result points into the caller's text, which must outlive it.
std::string_view FragmentOf(std::string_view link) {
  const std::size_t hash = link.find('#');
  if (hash != std::string_view::npos) return link.substr(hash + 1);
  // An address without '#' is a link without a state; any other text is the fragment alone.
  return link.find("://") == std::string_view::npos ? link : std::string_view{};
}

std::string Shown(std::string_view part) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < part.size(); ++i) {
    const auto byte = static_cast<unsigned char>(part[i]);
    const bool continuation = (byte & 0xC0) == 0x80;  // inside a UTF-8 character
    // Tested only at the start of a character, so the cut never splits a multi-byte one. A part of
    // exactly 32 characters stays whole; with 33, the last gives way to the ellipsis.
    if (!continuation && characters == kShownLength) {
      shown += "…";
      break;
    }
    if (!continuation) ++characters;
    shown += byte < 0x20 || byte == 0x7F ? '?' : part[i];
  }
  return shown;
}

std::string IgnoredNotice(const std::vector<std::string>& ignored, const std::string& limitedTo) {
  std::string text;
  if (!ignored.empty()) {
    std::string parts;
    // With six ignored parts, four are quoted and the rest become "und 2 weitere".
    const std::size_t named = std::min(ignored.size(), kPartsNamed);
    for (std::size_t i = 0; i < named; ++i) {
      if (i > 0) parts += ", ";
      parts += rtl::Substitute(Tr("„%1“"), {Shown(ignored[i])});
    }
    if (ignored.size() > named) {
      parts = rtl::Substitute(Tr("%1 und %2 weitere"), {parts, std::to_string(ignored.size() - named)});
    }
    text = rtl::Substitute(Tr("Aus dem Link nicht übernommen: %1."), {parts});
  }
  if (!limitedTo.empty()) {
    // The space is needed only when both sentences appear.
    if (!text.empty()) text += ' ';
    text += rtl::Substitute(Tr("Auf den Bereich der Schieberegler begrenzt: e=%1."), {Shown(limitedTo)});
  }
  return text;
}

}  // namespace state_link
