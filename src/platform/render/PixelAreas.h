// Rectangle algebra on areas of a target in whole pixels, as FrameDamage merges what changed into
// the areas a renderer draws again: unions cut into rectangles apart, overlapping areas absorbed
// into the box holding them, the cheapest pair joined, areas grown over pictures they cut.
#pragma once

#include <SDL.h>
#include <utility>
#include <vector>

namespace platform {

class PixelAreas {
public:
    static bool contains(const SDL_Rect& outer, const SDL_Rect& inner);
    // Whether the area shares a pixel with any of the boxes.
    static bool meetsAny(const SDL_Rect& area, const std::vector<SDL_Rect>& boxes);
    // Adds to `out` the union of the boxes without the pixels of the areas kept, as rectangles
    // apart from one another and from those kept.
    static void unionApart(const std::vector<SDL_Rect>& boxes, const std::vector<SDL_Rect>& kept,
                           std::vector<SDL_Rect>& out);
    // The area joins the areas it overlaps into the box holding them all.
    static void absorb(std::vector<SDL_Rect>& areas, SDL_Rect area);
    // The two areas whose box adds the fewest pixels become that box; there must be two at least.
    static void joinCheapestPair(std::vector<SDL_Rect>& areas);
    // Each area that cuts one of the pictures, without holding it whole, grows to hold it.
    static void growOver(std::vector<SDL_Rect>& areas, const std::vector<SDL_Rect>& pictures);

private:
    using Runs = std::vector<std::pair<int, int>>;
    // Sorted, with overlapping and touching runs made one.
    static void joinRuns(Runs& runs);
    // The runs without the cuts; both sorted and apart.
    static void removeRuns(Runs& runs, const Runs& cuts);
};

} // namespace platform
