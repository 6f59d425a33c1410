// One side of the pioneer duels (1 the own guild, 2 the enemy): the guild's name and its count
// of duels won, and per slot the pioneer's sprite with its attack, hurt and bar clips, its name,
// its result with the road bonus won, and its total and current hit points. The pioneer window
// drives both sides.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
} // namespace platform

namespace vexar {

class GuildMemberVO;
class GuildWarVO;
class IconProxy;

class PioneersItem {
public:
    static constexpr std::size_t SLOTS = 3;
    // The bar clip's frames: 0 empty to 10 full.
    static constexpr std::int32_t BAR_STEPS = 10;
    static constexpr std::int32_t ATTACK_FRAME = 1;
    static constexpr std::int32_t ATTACK_END_FRAME = 22;
    static constexpr std::int32_t HURT_FRAME = 23;

    PioneersItem(const std::shared_ptr<platform::Sprite>& body, std::int32_t side);

    void setState(std::shared_ptr<GuildWarVO> state) { m_state = std::move(state); }
    void setGuild(const std::string& name, std::int32_t wins);
    // Shows the slot's pioneer with full bars, or hides the slot without one.
    void setPioneer(std::size_t slot, const std::shared_ptr<GuildMemberVO>& pioneer);
    void attack(std::size_t slot);
    void hurt(std::size_t slot);
    void setBlood(std::size_t slot, std::int32_t damage);
    void dead(std::size_t slot);
    void win(std::size_t slot);
    // Takes every slot's result off, for a new playback.
    void clearResults();
    // Puts an attack that reached its last frame back to rest.
    void settleAttacks();

    std::int32_t currentHp(std::size_t slot) const { return slot < SLOTS ? m_slots[slot].current : 0; }
    std::int32_t totalHp(std::size_t slot) const { return slot < SLOTS ? m_slots[slot].total : 0; }
    const std::shared_ptr<platform::MovieClip>& bar(std::size_t slot) const { return m_slots[slot].mcBlood; }
    const std::shared_ptr<platform::MovieClip>& pioneerClip(std::size_t slot) const { return m_slots[slot].mcPioneer; }
    const std::shared_ptr<platform::Sprite>& player(std::size_t slot) const { return m_slots[slot].player; }
    const std::shared_ptr<platform::Sprite>& result(std::size_t slot) const { return m_slots[slot].result; }
    const std::shared_ptr<platform::MovieClip>& resultClip(std::size_t slot) const { return m_slots[slot].mcRezult; }
    const std::shared_ptr<platform::TextField>& buffText(std::size_t slot) const { return m_slots[slot].txtBuff; }
    const std::shared_ptr<platform::TextField>& nameText(std::size_t slot) const { return m_slots[slot].txtPlayer; }
    const std::shared_ptr<platform::TextField>& countText() const { return m_txtCount; }
    const std::shared_ptr<platform::TextField>& guildText() const { return m_txtGuildName; }

    // The bar's frame for hit points left of a total: a total of 0 or less shows frame 0.
    static std::int32_t barFrame(std::int32_t current, std::int32_t total);

private:
    struct Slot {
        std::shared_ptr<platform::Sprite> player;
        std::shared_ptr<platform::Sprite> result;
        std::shared_ptr<platform::TextField> txtPlayer;
        std::shared_ptr<platform::MovieClip> mcPioneer;
        std::shared_ptr<platform::MovieClip> mcHurtEff;
        std::shared_ptr<platform::MovieClip> mcAttackEff;
        std::shared_ptr<platform::MovieClip> mcBlood;
        std::shared_ptr<platform::MovieClip> mcRezult;
        std::shared_ptr<platform::DisplayObject> imgLose;
        std::shared_ptr<platform::TextField> txtBuff;
        std::shared_ptr<IconProxy> icon;
        std::int32_t total = 0;
        std::int32_t current = 0;
    };

    void bindSlot(const std::shared_ptr<platform::Sprite>& body, std::size_t slot);
    std::string roadBonus(std::size_t slot) const;

    std::int32_t m_side;
    std::shared_ptr<GuildWarVO> m_state;
    std::shared_ptr<platform::TextField> m_txtGuildName;
    std::shared_ptr<platform::TextField> m_txtCount;
    std::array<Slot, SLOTS> m_slots;
};

} // namespace vexar
