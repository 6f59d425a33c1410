/*
 * Builds the battlefield's squares and moves them between two parents to light them. Squares under
 * m_dimmer fade with its alpha, while those lifted onto the layer itself keep full brightness.
 * startAttack lifts and dims, and fireEnd undoes both once its fade has finished.
 */
#include "views/fight/GridLayer.h"

#include "models/vo/FightInfoVO.h"
#include "models/vo/OneAttackResultVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/MovieClip.h"
#include "platform/layout/LayoutLibrary.h"
#include "views/fight/FightPace.h"

namespace vexar {

// Ordered by column from the front, three rows in each: index / 3 is the column and index % 3 the
// row. Position 6 is index 5, the second column's bottom cell, {188, 520}. FightLayer's strike
// points rely on this order.
const std::array<platform::Point, 9> GridLayer::s_arrSelfPos = {{
    {368, 280}, {338, 400}, {308, 520}, {248, 280}, {218, 400}, {188, 520}, {128, 280}, {98, 400}, {68, 520}}};
const std::array<platform::Point, 9> GridLayer::s_arrEnemuPos = {{
    {652, 280}, {622, 400}, {592, 520}, {772, 280}, {742, 400}, {712, 520}, {892, 280}, {862, 400}, {832, 520}}};

GridLayer::GridLayer(platform::LayoutLibrary& swf)
    : m_overlay(swf.createMovieClip("mc_bg_anim")), m_mask(swf.createMovieClip("mc_mask")) {
    m_overlay->play();
    m_mask->setVisible(false);
    addChild(m_overlay);
    addChild(m_mask);
    addChild(m_dimmer);
    for (std::size_t index = 0; index < s_arrSelfPos.size(); ++index) {
        if (!hasSquare(index)) {
            continue;
        }
        m_selfSquares[index] = swf.createSprite("spr_square");
        m_selfSquares[index]->setPosition(s_arrSelfPos[index].x, s_arrSelfPos[index].y);
        m_enemySquares[index] = swf.createSprite("spr_square");
        m_enemySquares[index]->setPosition(s_arrEnemuPos[index].x, s_arrEnemuPos[index].y);
    }
    returnSquares();
}

// The arrays hold null at the two indexes refused here, so loops that touch the squares must ask
// this first.
bool GridLayer::hasSquare(std::size_t index) {
    return index != 0 && index != 2;
}

std::shared_ptr<platform::Sprite> GridLayer::square(bool own, std::int32_t pos) const {
    if (pos < 1 || pos > 9) {
        return nullptr;
    }
    return (own ? m_selfSquares : m_enemySquares)[static_cast<std::size_t>(pos - 1)];
}

// Serves both to fill the dimmer at construction and to bring lifted squares back to it.
void GridLayer::returnSquares() {
    for (std::size_t index = 0; index < m_selfSquares.size(); ++index) {
        if (hasSquare(index)) {
            m_dimmer->addQuiackChild(m_selfSquares[index]);
            m_dimmer->addQuiackChild(m_enemySquares[index]);
        }
    }
}

void GridLayer::lift(const std::shared_ptr<platform::Sprite>& lifted) {
    if (lifted) {
        addQuiackChild(lifted);
    }
}

void GridLayer::startAttack(const FightInfoVO& step) {
    // Squares still lifted from the previous attack go back first, or they would stay lit through
    // this one.
    returnSquares();
    if (step.attacker) {
        lift(square(step.bSelfAttack, step.attacker->pos));
    }
    for (const auto& result : step.vecAttackResult) {
        if (result && result->defender) {
            lift(square(!step.bSelfAttack, result->defender->pos));
        }
    }
    platform::Juggler& juggler = FightPace::juggler();
    // Ends a fade still running from fireEnd, which would otherwise work against the new one and
    // later return the squares just lifted.
    juggler.killTweens(*m_dimmer);
    m_dimmer->setAlpha(1);
    juggler.tween(m_dimmer, FightPace::tweenSeconds(FADE_SECONDS))->fadeTo(DIM_ALPHA);
}

void GridLayer::fireEnd() {
    platform::Juggler& juggler = FightPace::juggler();
    juggler.killTweens(*m_dimmer);
    // The fade starts from the current alpha, so an interrupted dimming does not jump. The squares
    // move back only at full alpha, where changing parents makes no visible difference.
    juggler.tween(m_dimmer, FightPace::tweenSeconds(FADE_SECONDS))->fadeTo(1).setOnComplete([this] {
        if (!bSkip) {
            returnSquares();
        }
    });
}

void GridLayer::showMask(bool shown) {
    m_mask->setVisible(shown);
}

void GridLayer::dispose() {
    // The fade's completion holds a bare this, so it must not outlive the layer.
    FightPace::juggler().killTweens(*m_dimmer);
    // Squares may sit under the dimmer or under the layer at this point, so each is removed from
    // whichever parent it has.
    for (std::size_t index = 0; index < m_selfSquares.size(); ++index) {
        if (hasSquare(index)) {
            m_selfSquares[index]->removeFromParent(true);
            m_enemySquares[index]->removeFromParent(true);
        }
    }
    Sprite::dispose();
}

} // namespace vexar
