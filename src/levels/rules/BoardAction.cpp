#include "levels/rules/BoardAction.h"

#include <fmt/format.h>

std::string BoardAction::Describe(const BoardLayout& layout) const {
    auto tray = [&](int t) { return layout.Trays()[t].SourceIndex; };
    switch (Type) {
        case Kind::Move:
            return fmt::format("move id {} from tray {} to tray {}", layout.KindId(Skewer),
                               tray(From), tray(To));
        case Kind::Redrop:
            return fmt::format("lift id {} on tray {} and put it back (merge)",
                               layout.KindId(Skewer), tray(From));
        case Kind::Release:
            return "release a skewer over no tray (empty trays bring rows forward)";
        case Kind::OpenLid:
            return fmt::format("open the advert lid of tray {}", tray(From));
    }
    return {};
}
