// The Fujitsu scanner models. An "E-" name is the same scanner in its extended configuration.
#pragma once

#include <string_view>

namespace zyv {

inline constexpr std::string_view kFujitsuVendor = "FUJITSU ";

struct FujitsuModel {
    std::string_view name;
    bool boardFeature = false;
    bool shortLongPaper = false;    // long documents end at 33 inches instead of 40
    bool reversesInWindow = false;  // the window's reverse-image bit sets the polarity for the board
};

inline constexpr FujitsuModel kFujitsuModels[] = {
    {.name = "M4097D", .reversesInWindow = true},
    {.name = "E-M4097D"},
    {.name = "M4099D", .reversesInWindow = true},
    {.name = "E-M4099D"},
    {.name = "fi-4750C", .reversesInWindow = true},
    {.name = "E-fi-4750C"},
    {.name = "fi-4750L", .reversesInWindow = true},
    {.name = "E-fi-4750L"},
    {.name = "Fi-4860C", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-Fi-4860C", .boardFeature = true, .shortLongPaper = true},
    {.name = "Fi-4990C", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-Fi-4990C", .boardFeature = true},
    {.name = "Fi-5900A", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-Fi-5900A", .boardFeature = true, .shortLongPaper = true},
    {.name = "Fi-5950", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-Fi-5950", .boardFeature = true, .shortLongPaper = true},
    {.name = "FI-6670A", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-FI-6670A", .boardFeature = true, .shortLongPaper = true},
    {.name = "FI-6770A", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-FI-6770A", .boardFeature = true, .shortLongPaper = true},
    {.name = "FI-6800A", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-FI-6800A", .boardFeature = true, .shortLongPaper = true},
    {.name = "FI-6900dj", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-FI-6900dj", .boardFeature = true, .shortLongPaper = true},
    {.name = "fi-5650C", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-fi-5650C", .boardFeature = true, .shortLongPaper = true},
    {.name = "fi-5750C", .boardFeature = true, .shortLongPaper = true},
    {.name = "E-fi-5750C", .boardFeature = true, .shortLongPaper = true},
};

// By exact name; any other scanner has none of the traits.
constexpr FujitsuModel FujitsuModelNamed(std::string_view name) {
    for (const FujitsuModel& model : kFujitsuModels) {
        if (model.name == name) return model;
    }
    return {};
}

}  // namespace zyv
