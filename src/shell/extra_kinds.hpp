#pragma once

#include <string_view>

namespace quenbalo::game {

// Kinds of the features beyond the rules that one folder makes and another
// supplies: named here so that neither needs the other's headers.
inline constexpr std::string_view kPlayRecordKind = "registro_juego";  // made at boot
inline constexpr std::string_view kTrophyPanelKind = "cartel_trofeos";
inline constexpr std::string_view kBestRunsPanelKind = "cartel_records";
inline constexpr std::string_view kFirstDayHintsKind = "hints_first_day";
inline constexpr std::string_view kNotSavingTagKind = "aviso_sin_guardar";  // made at boot

}  // namespace quenbalo::game
