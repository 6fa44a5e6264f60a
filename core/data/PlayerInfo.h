#pragma once

#include "core/data/DataRecord.h"

// The player's settings, stored under "info". A default-made record holds false and 0, which is
// also what a stored text without the members reads as; NewRecord() gives a first launch's values.
struct PlayerInfo {
    using DataRecordTag = void;

    bool isfirstplay = false;  // the game has not been quit yet
    bool vibrate = false;
    bool sound = false;
    bool israte = false;       // the player went through the rate dialog
    double musicnumber = 0;    // stored, not read by the shell
    int seasonumber = 0;       // how many times the game has quit

    static PlayerInfo NewRecord();

    template <class Self, class Visit>
    static void ForEachField(Self& self, Visit&& visit) {
        visit("isfirstplay", self.isfirstplay);
        visit("vibrate", self.vibrate);
        visit("sound", self.sound);
        visit("israte", self.israte);
        visit("musicnumber", self.musicnumber);
        visit("seasonumber", self.seasonumber);
    }
};
