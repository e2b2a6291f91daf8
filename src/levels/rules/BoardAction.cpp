#include "levels/rules/BoardAction.h"

#include <fmt/format.h>

std::string BoardAction::Describe(const BoardLayout& layout) const {
    // Trays as the game names them: spawned trays only, from "Tray $0"; a tray that stands
    // elsewhere in the file (after a disabled one) also says where.
    auto tray = [&](int t) {
        const int source = layout.Trays()[t].SourceIndex;
        return source == t ? fmt::format("Tray ${}", t)
                           : fmt::format("Tray ${} (file tray {})", t, source);
    };
    switch (Type) {
        case Kind::Move:
            return fmt::format("move id {} from {} to {}", layout.KindId(Skewer), tray(From),
                               tray(To));
        case Kind::Redrop:
            return fmt::format("lift id {} on {} and put it back (merge)", layout.KindId(Skewer),
                               tray(From));
        case Kind::Release:
            return "release a skewer over no tray (empty trays bring rows forward)";
        case Kind::OpenLid:
            return fmt::format("open the advert lid of {}", tray(From));
    }
    return {};
}
