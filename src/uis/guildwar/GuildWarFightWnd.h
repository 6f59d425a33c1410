// The guild war map: the nineteen points between the two guild ships (the own ship always at
// point 1 on the left), who holds each, where the player and both guilds' pioneers stand, the
// ships' hit points and the scores, the road buffs the pioneer duels won, the player's troop
// bar and one countdown line for the next action or the revival. The player taps a neighbour
// to move or attack, point 1 to go back to the ship, picks a movement mode in the slide-up
// panel and reads the war's log in the slide-in panel. The map plays the fights, the war
// events, the ships' inspire halos and the end of the war from a pool of clips per symbol.
// Cached as "GuildWarFightWnd" and only hidden on closing, so a hidden map keeps its state.
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/guildwar/WarEffectPool.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class DisplayObject;
class MovieClip;
class Sprite;
class TextField;
class Tween;
} // namespace platform

namespace vexar {

class ArtDeadline;
class ChatPanel;
class FightModelWnd;
class GuildWarAttackVO;
class GuildWarEventVO;
class GuildWarMapPosVO;
class GuildWarRoomVO;
class GuildWarTileVO;
class GuildwarInfoWnd;
class MatchPointItem;
class MySwf;
class PlayerVO;
class WarVexarHPVO;

class GuildWarFightWnd : public BaseWnd {
public:
    static constexpr ClickKind<std::int32_t> CLICK_AUTO{"CLICK_AUTO"};
    static constexpr ClickKind<std::int32_t> CLICK_ATTACK{"CLICK_ATTACK"};
    static constexpr ClickKind<> CLICK_BACK_SPACESHIP{"CLICK_BACK_SPACESHIP"};
    static constexpr const char* MAP_LAYOUT = "guildwarmaplayout";
    static constexpr std::int32_t POINTS = 19;
    static constexpr std::int32_t NO_COUNTDOWN = -1;
    static constexpr double PANEL_SLIDE = 260;
    static constexpr double SLIDE_SECONDS = 0.5;

    using MapTable = std::map<std::int32_t, std::shared_ptr<GuildWarMapPosVO>>;
    using HpList = std::vector<WarVexarHPVO>;

    GuildWarFightWnd();
    ~GuildWarFightWnd() override;

    // The player's name, and the troop total: the maximum hit points of the main troop's mechs.
    void setPlayervo(const std::shared_ptr<PlayerVO>& player);
    // Point n takes the row of id n.
    void setMapData(const MapTable& table);
    // The guilds, bars, marks, badges and every tile; a missing room draws nothing.
    void setData(const std::shared_ptr<GuildWarRoomVO>& room, std::int32_t upBuff, std::int32_t middleBuff,
                 std::int32_t downBuff);
    void UpdateTile(const std::shared_ptr<GuildWarTileVO>& tile);
    // Places the player at a point 1 to 19; another point places nobody.
    void setMyPos(std::int32_t point);
    // One second of each countdown; the relive step runs first.
    void reliveCDtimeDowncount();
    void actionCDtimeDowncount();
    // Full without a list; else the list's hit points against the troop total.
    void setVexarHp(const std::shared_ptr<const HpList>& list);
    void addGuildWarMsg(const std::string& text);
    // Hosts the city's shared chat panel on top of the map; once, however often it is called.
    void initChat(const std::shared_ptr<ChatPanel>& chatPanel);

    std::int32_t actioncdtime() const { return m_actioncdtime; }
    void setActioncdtime(std::int32_t seconds) { m_actioncdtime = seconds; }
    std::int32_t relivecdtime() const { return m_relivecdtime; }
    void setRelivecdtime(std::int32_t seconds) { m_relivecdtime = seconds; }

    // The fight on the record's point, then its outcome by the last record.
    void myAttackFight(const std::shared_ptr<GuildWarAttackVO>& attack);
    // The event's sound and clips; own is true when the player's guild set it off.
    void warEvent(const GuildWarEventVO& event, bool own);
    // The ships' halos, each made once for the life of the window.
    void setInspire(std::int32_t ownLevel, std::int32_t enemyLevel);
    // The picture of victory or defeat, then the first tap anywhere closes the map.
    void warEnd(bool won);
    // A new room: the halos go, so the next drawing makes those of this war.
    void resetInspire();

    void dispose() override;
    bool disposed() const { return m_disposed; }

    // What tests and the screenshot read.
    std::int32_t currentPoint() const { return m_currentPoint; }
    double troopTotal() const { return m_troopTotal; }
    const std::shared_ptr<platform::Sprite>& map() const { return m_map; }
    MatchPointItem* item(std::int32_t point) const;
    std::int32_t barFrame(const std::string& name) const;
    std::string barText(const std::string& name) const;
    std::string countdownText() const;
    std::string autoCaption() const;
    std::int32_t holderFrame(std::int32_t point) const;
    // Idle clips of the symbol in the pool.
    std::size_t idleClips(const std::string& symbol) const { return m_effects->idleClips(symbol); }
    std::size_t pendingEventTimers() const { return m_effects->pendingTimers(); }
    const std::shared_ptr<platform::MovieClip>& ownHalo() const { return m_ownHalo; }
    const std::shared_ptr<platform::MovieClip>& enemyHalo() const { return m_enemyHalo; }
    const std::shared_ptr<FightModelWnd>& fightModel() const { return m_fightModel; }
    const std::shared_ptr<GuildwarInfoWnd>& info() const { return m_info; }
    const std::array<std::shared_ptr<platform::Sprite>, 3>& ownPioneers() const { return m_ownPioneers; }
    const std::array<std::shared_ptr<platform::Sprite>, 3>& enemyPioneers() const { return m_enemyPioneers; }
    const std::array<std::shared_ptr<platform::DisplayObject>, 3>& buffBadges() const { return m_buffs; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void build();
    void drawShip(const std::shared_ptr<platform::MovieClip>& bar, std::int32_t hp, std::int32_t maxHp);
    void placeBadge(std::size_t road, std::int32_t buff);
    void putMarker(MatchPointItem& item, const std::shared_ptr<platform::Sprite>& marker);
    void enableNear();
    void enableNearOf(std::int32_t point);
    void showMode(std::int32_t mode);
    void slideModePanel(bool up);
    void removeEndPicture();

    void playOutcome();

    std::shared_ptr<MySwf> m_mapSwf;
    std::shared_ptr<GuildWarRoomVO> m_room;
    std::shared_ptr<PlayerVO> m_player;
    double m_troopTotal = 0;
    std::int32_t m_currentPoint = 0;
    std::int32_t m_actioncdtime = 0;
    std::int32_t m_relivecdtime = 0;
    bool m_disposed = false;

    std::shared_ptr<platform::Sprite> m_map;
    std::shared_ptr<platform::TextField> m_txtMyGuildName;
    std::shared_ptr<platform::TextField> m_txtEnemyGuildName;
    std::shared_ptr<platform::TextField> m_txtMyScore;
    std::shared_ptr<platform::TextField> m_txtEnemyScore;
    std::shared_ptr<platform::TextField> m_txtPlayerName;
    std::shared_ptr<platform::TextField> m_txtActiveDowncount;
    std::shared_ptr<platform::MovieClip> m_mcMyBlood;
    std::shared_ptr<platform::MovieClip> m_mcEnemyBlood;
    std::shared_ptr<platform::MovieClip> m_mcTroopBlood;
    std::array<std::unique_ptr<MatchPointItem>, POINTS> m_items;
    std::array<std::shared_ptr<platform::MovieClip>, POINTS> m_names{};
    std::shared_ptr<platform::DisplayObject> m_point;
    std::shared_ptr<platform::Button> m_btnAuto;
    std::shared_ptr<platform::Button> m_btnClose;
    std::shared_ptr<platform::Button> m_btnEnd;
    // The war's end picture while it plays, and the wait on its end.
    std::shared_ptr<platform::MovieClip> m_endPicture;
    std::unique_ptr<ArtDeadline> m_endWait;
    std::array<std::shared_ptr<platform::Sprite>, 3> m_ownPioneers{};
    std::array<std::shared_ptr<platform::Sprite>, 3> m_enemyPioneers{};
    std::array<std::shared_ptr<platform::DisplayObject>, 3> m_buffs{};
    std::array<double, 3> m_buffOwnX{};
    std::shared_ptr<FightModelWnd> m_fightModel;
    std::shared_ptr<GuildwarInfoWnd> m_info;
    std::shared_ptr<ChatPanel> m_chat;

    std::unique_ptr<WarEffectPool> m_effects;
    std::shared_ptr<GuildWarAttackVO> m_lastAttack;
    std::shared_ptr<platform::MovieClip> m_ownHalo;
    std::shared_ptr<platform::MovieClip> m_enemyHalo;
};

} // namespace vexar
