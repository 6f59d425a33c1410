/*
 * Runs the live guild war map: points, pioneers, ship bars, countdowns, event clips and the end
 * picture. build() creates the pieces once; setData then draws a room and passes its tiles to
 * UpdateTile, which moves pioneer markers between points. setMyPos and the two countdown methods
 * decide which points can be tapped, and clickHandler turns taps into window clicks. Short clips
 * come from the shared effect pool, whose return callback chains a fight clip to its outcome.
 * setMapData has to come before setMyPos, and setPlayervo before setVexarHp, because the later
 * call reads what the earlier one stored.
 */
#include "uis/guildwar/GuildWarFightWnd.h"

#include "common/ClickVO.h"
#include "common/GuildWarClock.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVSInfoVO.h"
#include "models/vo/GuildWarAttackVO.h"
#include "models/vo/GuildWarEventVO.h"
#include "models/vo/GuildWarMapPosVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarTileVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShipLevelVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "models/vo/WarVexarHPVO.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/chat/ChatPanel.h"
#include "uis/common/ArtDeadline.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/guildwar/FightModelWnd.h"
#include "uis/guildwar/GuildwarInfoWnd.h"
#include "uis/guildwar/MatchPointItem.h"
#include "uis/guildwar/WarEffectPool.h"
#include "uis/guildwar/WarMapBars.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexar {
namespace {

constexpr double MAP_FRAME_RATE = 15;
// Point ids start at 1, so the per-point arrays are indexed with id - 1. The two ships are the
// first and last valid ids and have no name holder.
constexpr std::int32_t OWN_SHIP = 1;
constexpr std::int32_t ENEMY_SHIP = 19;
constexpr std::int32_t MAX_HOLDER_FRAME = 2;

struct Place {
    double x;
    double y;
};
constexpr Place AUTO_BUTTON{800, 575};
constexpr Place CLOSE_BUTTON{900, 4};
// The mode panel rests with its top at the bottom edge of the design area, out of view until
// slideModePanel moves it up.
constexpr Place MODE_PANEL{200, DesignSize::kDesignHeight};
constexpr double BADGE_WIDTH = 86;
constexpr Place EVENT5_OWN{120, 273};
constexpr Place EVENT5_ENEMY{918, 273};
constexpr Place EVENT7_FROM_OWN{142, 197};
constexpr Place EVENT7_FROM_ENEMY{990, 197};
constexpr Place EVENT7_TO_OWN{1045, 308};
constexpr Place EVENT7_TO_ENEMY{88, 308};
constexpr Place OWN_HALO{-75, 164};
constexpr Place ENEMY_HALO{866, 164};
constexpr double HALO_SCALE = 0.8;
// Ship buff covered by one halo level, rounded up: a buff of 1 to 20 gives level 1, and 45 gives
// level 3.
constexpr std::int32_t HALO_STEP = 20;
// Clips of events 2, 3 and 4 go behind the map's later children; the halos behind them.
constexpr int BEHIND_POINTS = 2;
constexpr int BEHIND_ALL = 1;

// Guards each lookup by id - 1: 0 and 20 are refused, 1 and 19 are accepted.
bool isPoint(std::int32_t point) { return point >= OWN_SHIP && point <= ENEMY_SHIP; }

std::shared_ptr<platform::MovieClip> clipNamed(const std::shared_ptr<platform::DisplayObject>& root, std::string_view name) {
    const auto clip = platform::child<platform::MovieClip>(root, name, "GuildWarFightWnd");
    if (!clip) {
        platform::logWarning("GuildWarFightWnd: no clip " + std::string(name));
    }
    return clip;
}

void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

} // namespace

GuildWarFightWnd::GuildWarFightWnd() { build(); }

GuildWarFightWnd::~GuildWarFightWnd() = default;

// The order matters: the effect pool needs the map's swf, the position marker needs the first
// point item, and the mode panel and info window are added after the map so that they lie above
// it.
void GuildWarFightWnd::build() {
    const auto& helper = SwfHelper::getInstance();
    m_mapSwf = createSwf(MAP_LAYOUT, MAP_FRAME_RATE);
    _swf = m_mapSwf;
    m_effects = std::make_unique<WarEffectPool>(m_mapSwf);
    // Only the fight clip starts a follow-up. The outcome clips return to the same pool under
    // other symbols, so they don't trigger another round.
    m_effects->onReturned([this](const std::string& symbol) {
        if (symbol == "mc_zhandou") {
            playOutcome();
        }
    });
    m_map = m_mapSwf->createSprite(getResName("spr_guild_war_fight_main"));
    m_map->setName("map");
    addQuiackChild(m_map);
    m_txtMyGuildName = helper.getTextFieldByName(m_map, "txtMyGuildName");
    m_txtEnemyGuildName = helper.getTextFieldByName(m_map, "txtEnemyGuildName");
    m_txtMyScore = helper.getTextFieldByName(m_map, "txtMyScore");
    m_txtEnemyScore = helper.getTextFieldByName(m_map, "txtEnemyScore");
    m_txtPlayerName = helper.getTextFieldByName(m_map, "txtPlayerName");
    m_txtActiveDowncount = helper.getTextFieldByName(m_map, "txtActiveDowncount");
    setText(m_txtActiveDowncount, "");
    m_mcMyBlood = clipNamed(m_map, "mcMyBlood");
    m_mcEnemyBlood = clipNamed(m_map, "mcEnemyBlood");
    m_mcTroopBlood = clipNamed(m_map, "mcTroopBlood");
    if (m_mcTroopBlood) {
        // The troop bar starts on its full frame and keeps it until setVexarHp receives a list.
        m_mcTroopBlood->gotoAndStop(WarMapBars::BAR_FRAMES);
    }

    for (std::int32_t point = OWN_SHIP; point <= POINTS; ++point) {
        auto sprite = platform::child(m_map, "item_" + std::to_string(point), "GuildWarFightWnd");
        // An empty sprite stands in for a point absent from the layout, so every entry of m_items
        // is non-null and later loops can use the items without checking them.
        if (!sprite) {
            sprite = std::make_shared<platform::Sprite>();
        }
        auto& item = m_items[static_cast<std::size_t>(point - 1)];
        item = std::make_unique<MatchPointItem>(point, sprite, clickListener());
        // Points start closed; setMyPos and enableNear open them.
        item->setEnabled(false);
        if (point != OWN_SHIP && point != ENEMY_SHIP) {
            auto& holder = m_names[static_cast<std::size_t>(point - 1)];
            holder = clipNamed(m_map, "mc_name" + std::to_string(point));
            if (holder) {
                holder->gotoAndStop(0);
            }
        }
    }

    m_point = helper.getChildByName(m_map, "mc_point");
    if (m_point) {
        // The marker lies over a point's button, so it must let taps through. It starts on the own
        // ship until setMyPos moves it.
        m_point->setTouchable(false);
        m_point->setPosition(m_items[0]->x(), m_items[0]->y());
    }

    auto& common = s_commSwf();
    m_btnAuto = helper.createBlueBtn(common, GlobalString::BTNNAME_AUTO, "btnauto", static_cast<std::int32_t>(AUTO_BUTTON.x),
                                     static_cast<std::int32_t>(AUTO_BUTTON.y), clickListener(), this);

    for (std::size_t k = 0; k < m_ownPioneers.size(); ++k) {
        const std::string label = GlobalString::PIONEER + " " + std::to_string(k + 1);
        // One pass makes both sides' markers for road k. The address of the slot being filled
        // tells the own side from the enemy's, and both get the same label, numbered from 1.
        for (auto* marker : {&m_ownPioneers[k], &m_enemyPioneers[k]}) {
            *marker = m_mapSwf->createSprite(marker == &m_ownPioneers[k] ? "spr_troop_red" : "spr_troop_blue");
            (*marker)->setTouchable(false);
            setText(helper.getTextFieldByName(*marker, "txtTroopName"), label);
        }
        m_buffs[k] = helper.getChildByName(m_map, "sprPioneerBuff" + std::to_string(k + 1));
        if (m_buffs[k]) {
            // The layout position is kept as the own side's place. placeBadge derives the enemy
            // side from it, so moving the badge never loses the original.
            m_buffOwnX[k] = m_buffs[k]->x();
            m_buffs[k]->setVisible(false);
        }
    }

    m_btnClose = helper.createCloseBtn(common, static_cast<std::int32_t>(CLOSE_BUTTON.x),
                                       static_cast<std::int32_t>(CLOSE_BUTTON.y), clickListener(), this);

    // Choosing a mode lowers the panel, brings the auto button back with its new caption, and only
    // then reports the mode. This undoes what the "btnauto" tap did in clickHandler.
    m_fightModel = std::make_shared<FightModelWnd>(
        *m_mapSwf, [this](const std::shared_ptr<ClickVO>& click, std::int32_t mode) {
            slideModePanel(false);
            showMode(mode);
            dispatchClick(click, CLICK_AUTO, mode);
        });
    m_fightModel->setName("fightmodel");
    m_fightModel->setPosition(MODE_PANEL.x, MODE_PANEL.y);
    addQuiackChild(m_fightModel);
    m_info = std::make_shared<GuildwarInfoWnd>(*m_mapSwf, DesignSize::kDesignWidth);
    m_info->setName("info");
    addQuiackChild(m_info);
}

// Sums the hit points of the player's first troop as the full value for the troop bar. Empty slots
// are skipped, and a null player leaves the total at 0 and the name empty.
void GuildWarFightWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    m_player = player;
    setText(m_txtPlayerName, player ? player->name : "");
    m_troopTotal = 0;
    if (!player) {
        return;
    }
    for (const auto& slot : player->troopVec1) {
        if (slot && slot->vexar) {
            m_troopTotal += slot->vexar->getHp(player.get());
        }
    }
}

void GuildWarFightWnd::setMapData(const MapTable& table) {
    for (std::int32_t point = OWN_SHIP; point <= POINTS; ++point) {
        const auto row = table.find(point);
        // A point without a row gets null, which also clears an older row; enableNearOf then opens
        // nothing from that point.
        m_items[static_cast<std::size_t>(point - 1)]->mapData = row == table.end() ? nullptr : row->second;
    }
}





// Frame and percentage are both derived from the same pair of values, so the picture and its label
// change together.
void GuildWarFightWnd::drawShip(const std::shared_ptr<platform::MovieClip>& bar, std::int32_t hp, std::int32_t maxHp) {
    if (!bar) {
        return;
    }
    bar->gotoAndStop(WarMapBars::shipFrame(hp, maxHp));
    setText(SwfHelper::getInstance().getTextFieldByName(bar, "txt"), std::to_string(WarMapBars::shipPercent(hp, maxHp)) + "%");
}

void GuildWarFightWnd::setData(const std::shared_ptr<GuildWarRoomVO>& room, std::int32_t upBuff, std::int32_t middleBuff,
                               std::int32_t downBuff) {
    // Stored first because placeBadge and UpdateTile read the guilds and duel results from m_room.
    // A null room drops the old one but leaves the drawn texts and bars as they are.
    m_room = room;
    if (!room) {
        return;
    }
    // An empty guild stands in for a side the room lacks, so the drawing below needs no null
    // checks.
    static const GuildVSInfoVO none;
    const GuildVSInfoVO& own = room->myGuildInfo ? *room->myGuildInfo : none;
    const GuildVSInfoVO& enemy = room->enemyGuildInfo ? *room->enemyGuildInfo : none;
    setText(m_txtMyGuildName, own.guildName);
    setText(m_txtEnemyGuildName, enemy.guildName);
    setText(m_txtMyScore, std::to_string(own.guildScore));
    setText(m_txtEnemyScore, std::to_string(enemy.guildScore));
    drawShip(m_mcMyBlood, own.guildHP, own.guildMaxHP);
    drawShip(m_mcEnemyBlood, enemy.guildHP, enemy.guildMaxHP);
    const auto haloOf = [](const GuildVSInfoVO& guild) {
        const std::int32_t buff = guild.shiplevel ? guild.shiplevel->shipBuffParam : 0;
        return static_cast<std::int32_t>(std::ceil(static_cast<double>(buff) / HALO_STEP));
    };
    // A halo already on the map is kept by setInspire, so a changed level appears only after
    // resetInspire.
    setInspire(haloOf(own), haloOf(enemy));

    const std::array<std::int32_t, 3> buffs{upBuff, middleBuff, downBuff};
    const auto& helper = SwfHelper::getInstance();
    for (std::size_t road = 0; road < buffs.size(); ++road) {
        placeBadge(road, buffs[road]);
        const auto& ownPioneer = own.vecPioneers[road];
        const auto& enemyPioneer = enemy.vecPioneers[road];
        setText(helper.getTextFieldByName(m_ownPioneers[road], "txtName"), ownPioneer ? ownPioneer->strusername : "");
        setText(helper.getTextFieldByName(m_enemyPioneers[road], "txtName"), enemyPioneer ? enemyPioneer->strusername : "");
    }
    // Tiles come last, since placing the markers depends on the pioneers of the stored room.
    for (const auto& tile : room->vecTile) {
        UpdateTile(tile);
    }
}

// The badge stands on the side of the guild that won the road's duel, out of sight when neither did.
void GuildWarFightWnd::placeBadge(std::size_t road, std::int32_t buff) {
    const auto& badge = m_buffs[road];
    if (!badge) {
        return;
    }
    setText(SwfHelper::getInstance().getTextFieldByName(badge, "txtPencent"), WarMapBars::buffText(buff));
    // A road without a result counts as 0, meaning no winner. Missing guilds also get id 0, which
    // is why the tests below rule out 0 before comparing; otherwise an undecided road would match
    // a missing guild.
    const std::int32_t winner = road < m_room->vpioneerwarret.size() ? m_room->vpioneerwarret[road] : 0;
    const std::int32_t ownId = m_room->myGuildInfo ? m_room->myGuildInfo->guildID : 0;
    const std::int32_t enemyId = m_room->enemyGuildInfo ? m_room->enemyGuildInfo->guildID : 0;
    if (winner != 0 && winner == ownId) {
        badge->setX(m_buffOwnX[road]);
        badge->setVisible(true);
    } else if (winner != 0 && winner == enemyId) {
        // Mirrors the badge across the design width. Subtracting the badge's own 86 keeps the
        // margins equal: a badge starting 30 from the left edge ends 30 from the right edge.
        badge->setX(DesignSize::kDesignWidth - m_buffOwnX[road] - BADGE_WIDTH);
        badge->setVisible(true);
    } else {
        badge->setVisible(false);
    }
}

// Returns null for ids outside the map, so ids that come from the data can be looked up without a
// separate range check.
MatchPointItem* GuildWarFightWnd::item(std::int32_t point) const {
    return isPoint(point) ? m_items[static_cast<std::size_t>(point - 1)].get() : nullptr;
}

void GuildWarFightWnd::UpdateTile(const std::shared_ptr<GuildWarTileVO>& tile) {
    if (!tile) {
        return;
    }
    MatchPointItem* target = item(tile->tileid);
    if (!target) {
        platform::logWarning("GuildWarFightWnd: a tile outside the map: " + std::to_string(tile->tileid));
        return;
    }
    target->tileData = tile;
    // The ships have no holder and are skipped. The camp picks the frame and is clamped to 0 to 2,
    // so a camp of 5 shows frame 2 and -1 shows frame 0.
    if (const auto& holder = m_names[static_cast<std::size_t>(tile->tileid - 1)]) {
        holder->gotoAndStop(std::clamp(tile->camp, 0, MAX_HOLDER_FRAME));
    }
    // The point is emptied first and then refilled from the tile's player list, so a pioneer who
    // has left doesn't remain here.
    target->removeMarkers();
    // A pioneer stands on the point when the tile's player ids include his; an unset pioneer never
    // matches.
    const auto standsHere = [&tile](const std::shared_ptr<GuildMemberVO>& pioneer) {
        if (!pioneer) {
            return false;
        }
        const auto& players = tile->userdbidArr;
        return std::find(players.begin(), players.end(), pioneer->nuserdbid) != players.end();
    };
    // Without a room there are no pioneers to compare, so the tile's data and holder are updated
    // but no marker is placed.
    const GuildVSInfoVO* own = m_room ? m_room->myGuildInfo.get() : nullptr;
    const GuildVSInfoVO* enemy = m_room ? m_room->enemyGuildInfo.get() : nullptr;
    for (std::size_t k = 0; k < m_ownPioneers.size(); ++k) {
        if (own && standsHere(own->vecPioneers[k])) {
            putMarker(*target, m_ownPioneers[k]);
        }
        if (enemy && standsHere(enemy->vecPioneers[k])) {
            putMarker(*target, m_enemyPioneers[k]);
        }
    }
}

// Each pioneer has a single marker sprite, so the other points must give it up before this one
// takes it. Otherwise two points would both count the same sprite as theirs.
void GuildWarFightWnd::putMarker(MatchPointItem& target, const std::shared_ptr<platform::Sprite>& marker) {
    for (const auto& other : m_items) {
        if (other.get() != &target) {
            other->takeOff(marker.get());
        }
    }
    m_map->addChild(marker);
    target.addMarker(marker);
}

// Opens the neighbours listed in the point's row and closes nothing; a caller that wants only
// these points open must disable the rest first, as setMyPos does.
void GuildWarFightWnd::enableNearOf(std::int32_t point) {
    const MatchPointItem* at = item(point);
    if (!at || !at->mapData) {
        return;
    }
    for (const std::int32_t near : at->mapData->near) {
        if (MatchPointItem* neighbour = item(near)) {
            neighbour->setEnabled(true);
        }
    }
}

void GuildWarFightWnd::setMyPos(std::int32_t point) {
    MatchPointItem* at = item(point);
    if (!at) {
        platform::logWarning("GuildWarFightWnd: the player placed outside the map: " + std::to_string(point));
        return;
    }
    // All points are closed before the new neighbours open, or those of the previous position
    // would stay tappable.
    for (const auto& each : m_items) {
        each->setEnabled(false);
    }
    enableNearOf(point);
    // The global wait is taken over only on a real move and then cleared, so it is used once.
    // Being placed on the same point again leaves a running countdown untouched.
    if (point != m_currentPoint) {
        m_actioncdtime = GlobalVar::g_guildWar_action_time;
        GlobalVar::g_guildWar_action_time = NO_COUNTDOWN;
    }
    m_currentPoint = point;
    if (m_point) {
        m_point->setPosition(at->x(), at->y());
    }
}

// Called when a countdown reaches zero. The own ship is opened along with the neighbours, even
// when the current point's row doesn't list it, so the way back is available too.
void GuildWarFightWnd::enableNear() {
    if (m_currentPoint == 0) {
        return;
    }
    enableNearOf(m_currentPoint);
    m_items[0]->setEnabled(true);
}

// Handles one tick per call. Starting from 2, three calls show 2, 1 and 0; the one showing 0 opens
// the points and leaves -1, after which further calls do nothing.
void GuildWarFightWnd::reliveCDtimeDowncount() {
    if (m_relivecdtime < 0) {
        return;
    }
    setText(m_txtActiveDowncount, GlobalString::generateString(GlobalString::GUILDWAR_WAIT_ALIVE, m_relivecdtime));
    if (m_relivecdtime == 0) {
        enableNear();
    }
    --m_relivecdtime;
}

void GuildWarFightWnd::actionCDtimeDowncount() {
    // Both countdowns write to the same text field, so this one holds still, without losing ticks,
    // while the revival count is above zero.
    if (m_relivecdtime > 0) {
        return;
    }
    // A negative value means no wait is running, and the text is cleared. As with the revival
    // count, 0 is still shown once and opens the points before the value turns negative.
    if (m_actioncdtime < 0) {
        setText(m_txtActiveDowncount, "");
        return;
    }
    setText(m_txtActiveDowncount, GlobalString::generateString(GlobalString::GUILDWAR_WAIT_ACTIVE, m_actioncdtime));
    if (m_actioncdtime == 0) {
        enableNear();
    }
    --m_actioncdtime;
}

void GuildWarFightWnd::setVexarHp(const std::shared_ptr<const HpList>& list) {
    if (!m_mcTroopBlood) {
        return;
    }
    // No list means no damage is known, so the bar is shown full; an empty list instead adds up to
    // 0 hit points.
    if (!list) {
        m_mcTroopBlood->gotoAndStop(WarMapBars::BAR_FRAMES);
        return;
    }
    double sum = 0;
    for (const auto& mech : *list) {
        sum += mech.hp;
    }
    // Measured against the total from setPlayervo, so the bar is only meaningful once the player
    // has been set.
    m_mcTroopBlood->gotoAndStop(WarMapBars::troopFrame(sum, m_troopTotal));
}

void GuildWarFightWnd::addGuildWarMsg(const std::string& text) { m_info->addMsg(text); }

void GuildWarFightWnd::initChat(const std::shared_ptr<ChatPanel>& chatPanel) {
    if (!chatPanel) {
        return;
    }
    addChild(chatPanel);
    // Kept so that dispose can take the panel out of this window again.
    m_chat = chatPanel;
    chatPanel->init();
}

void GuildWarFightWnd::showMode(std::int32_t mode) {
    if (!m_btnAuto) {
        return;
    }
    // Mode 0 shows the manual caption and any other value the automatic one. The button is made
    // visible as well, because opening the mode panel hides it.
    SwfHelper::getInstance().setCaption(*m_btnAuto, mode == 0 ? GlobalString::BTNNAME_HANDMOVE : GlobalString::BTNNAME_AUTO);
    m_btnAuto->setVisible(true);
}

void GuildWarFightWnd::slideModePanel(bool up) {
    // Stops a slide still under way, so that opening and closing in quick succession don't leave
    // two tweens pulling the panel's y in different directions.
    juggler().killTweens(*m_fightModel);
    const auto tween = juggler().tween(m_fightModel, SLIDE_SECONDS);
    tween->animate(platform::TweenProperty::Y, up ? MODE_PANEL.y - PANEL_SLIDE : MODE_PANEL.y);
}

void GuildWarFightWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // Points are matched by their button object, not by name, and return before the base handler
    // runs. Tapping the own ship asks to go back; any other point is reported as an attack with
    // its id.
    for (const auto& each : m_items) {
        if (each->button() && click->target() == each->button()) {
            // The points play no sound.
            if (each->point() == OWN_SHIP) {
                dispatchClick(click, CLICK_BACK_SPACESHIP);
            } else {
                dispatchClick(click, CLICK_ATTACK, each->point());
            }
            return;
        }
    }
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnauto") {
        m_btnAuto->setVisible(false);
        slideModePanel(true);
    } else if (click->targetName == "btnend") {
        // NOTE: the map closes on this tap; an end picture still playing would otherwise finish
        // over the map of the next entering.
        removeEndPicture();
        // The full-stage button is dropped too, so it can't cover the map when the window is shown
        // again; warEnd builds a new one.
        if (m_btnEnd) {
            m_btnEnd->removeFromParent();
            m_btnEnd.reset();
        }
        dispatchClick(click, CLICK_CLOSE);
    }
}



// The outcome of the last fight on its point, once the fight's clip is back in its pool.
void GuildWarFightWnd::playOutcome() {
    if (!m_lastAttack) {
        return;
    }
    const MatchPointItem* at = item(m_lastAttack->tileID);
    if (!at) {
        return;
    }
    const auto outcome =
        m_effects->getWarEventUIByID(getResName(m_lastAttack->bWin ? "mc_shengli" : "mc_shibai"), at->x(), at->y());
    // Without the clip the outcome is skipped; the fight's result itself doesn't depend on it.
    if (outcome) {
        m_map->addChild(outcome);
        m_effects->returnOnComplete(outcome);
    }
}



void GuildWarFightWnd::myAttackFight(const std::shared_ptr<GuildWarAttackVO>& attack) {
    if (!attack) {
        return;
    }
    // Stored before the clip starts because playOutcome reads it when the clip returns. A point
    // outside the map still gets the sound, but neither the fight clip nor the outcome.
    m_lastAttack = attack;
    playSound("fight");
    const MatchPointItem* at = item(attack->tileID);
    if (!at) {
        return;
    }
    if (const auto clip = m_effects->getWarEventUIByID("mc_zhandou", at->x(), at->y())) {
        m_map->addChild(clip);
        m_effects->returnOnComplete(clip);
    }
}

void GuildWarFightWnd::warEvent(const GuildWarEventVO& event, bool own) {
    playSound("war_event_" + std::to_string(event.id));
    // Plays a clip once at a place, flipped horizontally if asked, and hands it back to the pool
    // when it completes. The result is false when no clip could be had, which the callers use to
    // stop the rest of the effect.
    const auto oneShot = [this](const std::string& symbol, Place at, bool mirrored) {
        const auto clip = m_effects->getWarEventUIByID(symbol, at.x, at.y);
        if (!clip) {
            return false;
        }
        if (mirrored) {
            clip->setScaleX(-1);
        }
        m_map->addChild(clip);
        m_effects->returnOnComplete(clip);
        return true;
    };
    // Event 5 plays one clip at the acting side, mirrored for the enemy, and one on each listed
    // point. Points outside the map are passed over, but a clip that can't be had ends the series.
    if (event.id == 5) {
        if (!oneShot("mc_eff_event_5", own ? EVENT5_OWN : EVENT5_ENEMY, !own)) {
            return;
        }
        for (const std::int32_t point : event.vtiles) {
            const MatchPointItem* at = item(point);
            if (at && !oneShot("mc_eff_event_5_2", {at->x(), at->y()}, false)) {
                return;
            }
        }
        return;
    }
    if (event.id == 7) {
        // The second clip starts right after the first, not when it ends, and at the opposite
        // side. It is skipped if the first couldn't be made.
        if (oneShot("mc_eff_event_7_1", own ? EVENT7_FROM_OWN : EVENT7_FROM_ENEMY, !own)) {
            oneShot("mc_eff_event_7_2", own ? EVENT7_TO_OWN : EVENT7_TO_ENEMY, false);
        }
        return;
    }
    const std::string symbol = "mc_eff_event_" + std::to_string(event.id);
    const bool behind = event.id == 2 || event.id == 3 || event.id == 4;
    for (const std::int32_t point : event.vtiles) {
        const MatchPointItem* at = item(point);
        if (!at) {
            continue;
        }
        const auto clip = m_effects->getWarEventUIByID(symbol, at->x(), at->y());
        if (!clip) {
            return;
        }
        if (behind) {
            // The index is capped at the number of children, so inserting stays in range even on a
            // nearly empty map.
            m_map->addChildAt(clip, std::min(BEHIND_POINTS, m_map->numChildren()));
        } else {
            m_map->addChild(clip);
        }
        if (event.id == 1) {
            // Clips lower on the map are drawn larger, which gives depth: y = 22 gives 0.5, y =
            // 247 gives 0.65 and y = 472 gives 0.8.
            clip->setScale((at->y() - 22) / 450 * 0.3 + 0.5);
        }
        // Time left on the server clock decides the clip's life: a running event holds it on its
        // point for that many seconds, while one already over plays it through and returns it.
        const std::int32_t left = GuildWarClock::secondsUntil(event.nendtime, GlobalVar::g_ServerTime);
        if (left > 0) {
            // Events 1 and 2 play once and hold their last frame until the event ends.
            clip->setLoop(event.id != 1 && event.id != 2);
            m_effects->holdUntil(clip, point, left);
        } else {
            m_effects->returnOnComplete(clip);
        }
    }
}

void GuildWarFightWnd::setInspire(std::int32_t ownLevel, std::int32_t enemyLevel) {
    const auto halo = [this](std::shared_ptr<platform::MovieClip>& held, std::int32_t level, Place at) {
        // Level 0 means no halo. One that is already held stays as it is, so repeated setData
        // calls don't stack halos; the level also selects the symbol, with 2 giving
        // "mc_guanghuan002".
        if (level <= 0 || held) {
            return;
        }
        held = m_effects->makeClip("mc_guanghuan00" + std::to_string(level));
        if (!held) {
            return;
        }
        held->setName("halo");
        held->setLoop(true);
        held->setScale(HALO_SCALE);
        held->setPosition(at.x, at.y);
        m_map->addChildAt(held, std::min(BEHIND_ALL, m_map->numChildren()));
        held->gotoAndPlay(0);
    };
    halo(m_ownHalo, ownLevel, OWN_HALO);
    halo(m_enemyHalo, enemyLevel, ENEMY_HALO);
}

// Releases both halos, which lets the next setInspire create them at new levels.
void GuildWarFightWnd::resetInspire() {
    for (auto* held : {&m_ownHalo, &m_enemyHalo}) {
        if (*held) {
            (*held)->stop();
            (*held)->removeFromParent();
            held->reset();
        }
    }
}

void GuildWarFightWnd::warEnd(bool won) {
    if (const auto picture = m_effects->makeClip(won ? "mc_war_end_shengli" : "mc_war_end_shibai")) {
        picture->setName("war_end_eff");
        picture->setPosition(DesignSize::kDesignWidth / 2, DesignSize::kDesignHeight / 2);
        picture->setLoop(false);
        m_map->addChild(picture);
        // Clears an earlier end picture and its deadline before the new ones are stored; after the
        // assignments it would remove the new picture instead.
        removeEndPicture();
        m_endPicture = picture;
        m_endWait = std::make_unique<ArtDeadline>();
        // Given to both the clip and the deadline, so the picture goes away even if the clip never
        // reports completion. Whichever fires first removes it.
        auto done = [this] {
            if (!m_disposed) {
                removeEndPicture();
            }
        };
        picture->setCompleteFunction(done);
        picture->gotoAndPlay(0);
        m_endWait->armForClip(*picture, WarEffectPool::SLOWEST_CLIP_RATE, "the end of the war's end picture", done);
    }
    // Made even when the picture can't be, so the map can still be closed with a tap. It covers at
    // least the wide stage, starting left of the design area by the wide shift, and is added last
    // to lie on top.
    if (!m_btnEnd) {
        const auto width = static_cast<std::int32_t>(std::max<double>(GlobalVar::g_width, DesignSize::kWideStageWidth));
        const auto height = static_cast<std::int32_t>(std::max<double>(GlobalVar::g_height, DesignSize::kDesignHeight));
        m_btnEnd = SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), width, height,
                                                               static_cast<std::int32_t>(-DesignSize::kWideShift), 0,
                                                               "btnend", clickListener());
    }
    addChild(m_btnEnd);
}

void GuildWarFightWnd::removeEndPicture() {
    // The member is emptied before anything else, so a second call, from the clip, the deadline or
    // a tap, finds nothing and returns.
    const auto held = std::exchange(m_endPicture, nullptr);
    if (!held) {
        return;
    }
    // Detached first, so a picture being taken down can't call back into the window.
    held->setCompleteFunction({});
    held->stop();
    held->removeFromParent();
    m_endWait.reset();
}

// Gives the frame now shown, or -1 when the map has no such clip, which keeps a missing bar apart
// from one on frame 0.
std::int32_t GuildWarFightWnd::barFrame(const std::string& name) const {
    const auto clip = platform::child<platform::MovieClip>(m_map, name, "GuildWarFightWnd");
    return clip ? clip->currentFrame() : -1;
}

std::string GuildWarFightWnd::barText(const std::string& name) const {
    const auto field = platform::child<platform::TextField>(m_map, name + ".txt", "GuildWarFightWnd");
    return field ? field->text() : std::string();
}

std::string GuildWarFightWnd::countdownText() const { return m_txtActiveDowncount ? m_txtActiveDowncount->text() : ""; }

std::string GuildWarFightWnd::autoCaption() const {
    const auto field =
        m_btnAuto ? platform::child<platform::TextField>(m_btnAuto->upSkin(), "txtname", "GuildWarFightWnd")
                  : nullptr;
    return field ? field->text() : std::string();
}

std::int32_t GuildWarFightWnd::holderFrame(std::int32_t point) const {
    // Ships and ids outside the map have no holder, so both give -1.
    const auto& holder = isPoint(point) ? m_names[static_cast<std::size_t>(point - 1)] : nullptr;
    return holder ? holder->currentFrame() : -1;
}


void GuildWarFightWnd::dispose() {
    if (m_chat) {
        // The panel comes from outside, so it is removed only while this window is still its
        // parent; one that has moved elsewhere stays there.
        if (m_chat->parent() == this) {
            m_chat->removeFromParent();
        }
        m_chat.reset();
    }
    m_effects->dispose();
    m_endWait.reset();
    m_endPicture.reset();
    for (const auto& each : m_items) {
        each->release();
    }
    // Set before the base class tears down, so a late end-picture callback sees it and leaves the
    // window's members alone.
    m_disposed = true;
    BaseWnd::dispose();
}

} // namespace vexar
