#pragma once

#include <string>
#include <vector>

#include "levels/records/StageDataSO.h"

// Small levels written as text: one string per row, a letter per slot ('a' is item id 0,
// 'b' id 1, ...; '.' an empty slot; an upper-case letter a covered skewer).
namespace fixtures {

inline TrayData Tray(TrayType type, std::vector<std::string> rows, int lock = -1,
                     bool ads = false) {
    TrayData tray;
    tray.Type = type;
    tray.BlockSkewerId = lock;
    tray.IsAds = ads;
    for (const auto& text : rows) {
        RowSkewerData row;
        for (char c : text) {
            SkewerData skewer;
            if (c != '.') {
                const bool covered = c >= 'A' && c <= 'Z';
                skewer.ID = covered ? c - 'A' : c - 'a';
                skewer.IsSecret = covered;
            }
            row.SkewerDatas.push_back(skewer);
        }
        tray.RowSkewerDatas.push_back(row);
    }
    return tray;
}

inline TrayData Triple(std::vector<std::string> rows, int lock = -1) {
    return Tray(TrayType::Triple, std::move(rows), lock);
}
inline TrayData Double(std::vector<std::string> rows) {
    return Tray(TrayType::Double, std::move(rows));
}
inline TrayData Single(std::vector<std::string> rows) {
    return Tray(TrayType::Single, std::move(rows));
}
inline TrayData AdTray(TrayType type, std::vector<std::string> rows) {
    return Tray(type, std::move(rows), -1, true);
}

// A level over the given trays whose ItemSet holds every id they use.
inline StageDataSO Stage(std::vector<TrayData> trays, std::string name = "fixture") {
    StageDataSO stage;
    stage.SetName(std::move(name));
    stage.Config.Id = stage.Name();
    stage.Config.TrayData = std::move(trays);
    for (const auto& tray : stage.Config.TrayData) {
        std::vector<int> ids;
        for (const auto& row : tray.RowSkewerDatas)
            for (const auto& s : row.SkewerDatas) ids.push_back(s.ID);
        ids.push_back(tray.BlockSkewerId);
        for (int id : ids) {
            bool known = id < 0;
            for (int have : stage.Config.ItemSet) known = known || have == id;
            if (!known) stage.Config.ItemSet.push_back(id);
        }
    }
    return stage;
}

}  // namespace fixtures
