/*
 * Makes the record keeper, the toast and the two menu panels known by kind name, so that the world
 * can create them from it.
 */
#include "trophies/record_keeper.hpp"
#include "trophies/record_panels.hpp"
#include "trophies/trophies.hpp"
#include "trophies/trophy_toast.hpp"

namespace quenbalo::game {

void register_trophy_kinds(KindRegistry& kinds) {
    kinds.add_kind<RecordKeeper>(std::string(kPlayRecordKind));
    kinds.add_kind<TrophyToast>("aviso_trofeo");
    kinds.add_kind<TrophyPanel>(std::string(kTrophyPanelKind));
    kinds.add_kind<BestRunsPanel>(std::string(kBestRunsPanelKind));
}

}  // namespace quenbalo::game
