/*
 * Defines the label's singleton slot and the shared level number, which is 0 until a level is
 * chosen.
 */
#include "game/flow/LevelNumTxtSc.h"

namespace game {

zs::Ref<LevelNumTxtSc> LevelNumTxtSc::levelNumTxtSc;
int LevelNumTxtSc::levelNumberShow = 0;

}  // namespace game
