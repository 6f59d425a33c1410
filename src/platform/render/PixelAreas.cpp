/*
 * Works on plain lists of SDL_Rect, with right and bottom edges exclusive. unionApart() sweeps the
 * boxes band by band from top to bottom and turns each band into sorted runs of columns, which
 * joinRuns() and removeRuns() reduce before they become rectangles. growOver() and
 * joinCheapestPair() replace areas by larger boxes and pass these through absorb(), so that a new
 * box does not overlap the areas left in the list.
 */
#include "platform/render/PixelAreas.h"

#include <algorithm>
#include <cstddef>

namespace platform {

bool PixelAreas::contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool PixelAreas::meetsAny(const SDL_Rect& area, const std::vector<SDL_Rect>& boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&area](const SDL_Rect& box) { return SDL_HasIntersection(&area, &box) == SDL_TRUE; });
}

// The screen cut into bands where boxes begin or end, each band's runs, and a run that goes on
// unchanged into the next band one rectangle with it.
void PixelAreas::unionApart(const std::vector<SDL_Rect>& boxes, const std::vector<SDL_Rect>& kept,
                            std::vector<SDL_Rect>& out) {
    std::vector<int> edges;
    for (const SDL_Rect& box : boxes) {
        edges.push_back(box.y);
        edges.push_back(box.y + box.h);
    }
    for (const SDL_Rect& box : kept) {
        edges.push_back(box.y);
        edges.push_back(box.y + box.h);
    }
    // Every top and bottom becomes a band edge, so a box covers a band fully or not at all. Boxes
    // {0,0,10,10} and {5,5,10,10} give the edges 0, 5, 10, 15 and the rectangles {0,0,10,5},
    // {0,5,15,5} and {5,10,10,5}.
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // The rectangles of the band before, still open below.
    std::vector<std::size_t> open;
    std::vector<std::size_t> stillOpen;
    Runs runs;
    Runs cuts;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band];
        const int bottom = edges[band + 1];
        runs.clear();
        for (const SDL_Rect& box : boxes) {
            if (box.y <= top && box.y + box.h >= bottom) {
                runs.emplace_back(box.x, box.x + box.w);
            }
        }
        cuts.clear();
        for (const SDL_Rect& box : kept) {
            if (box.y <= top && box.y + box.h >= bottom) {
                cuts.emplace_back(box.x, box.x + box.w);
            }
        }
        joinRuns(runs);
        joinRuns(cuts);
        removeRuns(runs, cuts);
        stillOpen.clear();
        for (const auto& run : runs) {
            const auto [left, right] = run;
            // Indices are kept because push_back on out may move its elements. A rectangle goes on
            // only with the same left and right edges and a bottom that touches this band.
            const auto same = std::find_if(open.begin(), open.end(), [&](std::size_t index) {
                const SDL_Rect& rect = out[index];
                return rect.x == run.first && rect.x + rect.w == run.second && rect.y + rect.h == top;
            });
            if (same != open.end()) {
                out[*same].h = bottom - out[*same].y;
                stillOpen.push_back(*same);
            } else {
                out.push_back({left, top, right - left, bottom - top});
                stillOpen.push_back(out.size() - 1);
            }
        }
        // A band without runs leaves this list empty, so nothing is continued across a gap.
        std::swap(open, stillOpen);
    }
}

void PixelAreas::joinRuns(Runs& runs) {
    // The runs are packed in place: kept never passes the run being read. Runs 0-10, 10-15 and
    // 20-25 become 0-15 and 20-25.
    std::sort(runs.begin(), runs.end());
    std::size_t kept = 0;
    for (const auto& run : runs) {
        if (kept > 0 && run.first <= runs[kept - 1].second) {
            runs[kept - 1].second = std::max(runs[kept - 1].second, run.second);
        } else {
            runs[kept++] = run;
        }
    }
    runs.resize(kept);
}

void PixelAreas::removeRuns(Runs& runs, const Runs& cuts) {
    if (cuts.empty()) {
        return;
    }
    Runs left;
    // from moves right past each cut, which is why the cuts must be sorted. Run 0-20 with cuts 5-8
    // and 15-30 leaves 0-5 and 8-15.
    for (auto [from, to] : runs) {
        for (const auto& [cutFrom, cutTo] : cuts) {
            if (cutTo <= from || cutFrom >= to) {
                continue;
            }
            if (cutFrom > from) {
                left.emplace_back(from, cutFrom);
            }
            from = std::max(from, cutTo);
            if (from >= to) {
                break;
            }
        }
        if (from < to) {
            left.emplace_back(from, to);
        }
    }
    runs = std::move(left);
}

void PixelAreas::growOver(std::vector<SDL_Rect>& areas, const std::vector<SDL_Rect>& pictures) {
    // A grown area may now cut a picture checked earlier, so the passes repeat until one changes
    // nothing. This ends because areas only grow, within the box around all areas and pictures.
    for (bool grew = true; grew;) {
        grew = false;
        for (const SDL_Rect& picture : pictures) {
            const auto cut = std::find_if(areas.begin(), areas.end(), [&picture](const SDL_Rect& area) {
                return SDL_HasIntersection(&area, &picture) == SDL_TRUE && !contains(area, picture);
            });
            if (cut != areas.end()) {
                SDL_Rect area{};
                SDL_UnionRect(&*cut, &picture, &area);
                areas.erase(cut);
                absorb(areas, area);
                grew = true;
            }
        }
    }
}

void PixelAreas::joinCheapestPair(std::vector<SDL_Rect>& areas) {
    const auto pixels = [](const SDL_Rect& area) { return static_cast<long>(area.w) * area.h; };
    std::size_t first = 0;
    std::size_t second = 1;
    // Areas that do not overlap never add a negative number of pixels, so -1 can stand for no pair
    // yet. Two 10 x 10 areas side by side add 0; with a gap of 10 between them they add 100.
    long cheapest = -1;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            SDL_Rect joined{};
            SDL_UnionRect(&areas[i], &areas[j], &joined);
            const long added = pixels(joined) - pixels(areas[i]) - pixels(areas[j]);
            if (cheapest < 0 || added < cheapest) {
                cheapest = added;
                first = i;
                second = j;
            }
        }
    }
    SDL_Rect joined{};
    SDL_UnionRect(&areas[first], &areas[second], &joined);
    // second is the larger index, so erasing it first leaves first valid.
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(first));
    absorb(areas, joined);
}

void PixelAreas::absorb(std::vector<SDL_Rect>& areas, SDL_Rect area) {
    for (auto other = areas.begin(); other != areas.end();) {
        if (SDL_HasIntersection(&area, &*other) == SDL_TRUE) {
            SDL_UnionRect(&area, &*other, &area);
            areas.erase(other);
            // The larger box may reach an area already passed, so the search starts again.
            // {5,0,10,5} misses {0,8,4,4}, but after taking in {0,0,8,10} it is {0,0,15,10} and
            // overlaps it.
            other = areas.begin();
        } else {
            ++other;
        }
    }
    areas.push_back(area);
}

} // namespace platform
