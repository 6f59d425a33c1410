// The charge upgrade's materials: a page of eight cells in two columns of four (a mech with its
// name and small picture, or a fragment with its name, count and badged picture), each under an
// invisible button whose tap reports the cell's index; and the pooled page holders that the swipe
// areas slide, each keeping its page for the next use.
#pragma once

#include "platform/display/Sprite.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class TextField;
} // namespace platform

namespace vexar {

class IconProxy;
class ItemVO;
class MySwf;
class VexarVO;

// One material: a mech or a fragment copy (the other pointer is empty).
struct ChargeMaterial {
    std::shared_ptr<VexarVO> vexar;
    std::shared_ptr<ItemVO> item;
};

class VexarItem : public platform::Sprite {
public:
    static constexpr std::int32_t CELL_COUNT = 8;
    static constexpr std::int32_t CELL_SIZE = 116;

    using TapHandler = std::function<void(std::int32_t cell)>;

    explicit VexarItem(MySwf& swf);
    // Who hears the taps of the cells from now on.
    void setOnTap(TapHandler onTap) { m_onTap = std::move(onTap); }
    // Shows the entries in order; the cells past the end are hidden and their icons cleared.
    void show(const std::vector<ChargeMaterial>& entries);

private:
    struct Cell {
        std::shared_ptr<platform::Sprite> root;
        std::shared_ptr<platform::TextField> name;
        std::shared_ptr<platform::TextField> count;
        std::shared_ptr<IconProxy> icon;
    };
    static void showEntry(Cell& cell, const ChargeMaterial& entry);

    std::array<Cell, CELL_COUNT> m_cells{};
    TapHandler m_onTap;
};

// A page holder of the pool: disposing it gives it back with its page, never destroys it.
class VexarItems : public platform::Sprite {
public:
    // A holder from the pool, or a new one.
    static std::shared_ptr<VexarItems> take();
    // The page of the holder, made on first use.
    VexarItem& page(MySwf& swf);
    void dispose() override;

private:
    static std::vector<std::shared_ptr<VexarItems>>& pool();
    std::shared_ptr<VexarItem> m_page;
};

} // namespace vexar
