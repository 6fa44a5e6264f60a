/*
 * Sets every field explicitly, since a default-made PlayerInfo has vibrate and sound off.
 */
#include "core/data/PlayerInfo.h"

PlayerInfo PlayerInfo::NewRecord() {
    PlayerInfo info;
    info.isfirstplay = true;
    info.vibrate = true;
    info.sound = true;
    info.israte = false;
    info.musicnumber = 1.0;
    info.seasonumber = 0;
    return info;
}
