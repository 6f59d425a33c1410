// The exchange's request and answer in the whole client: the honour shop's purchase message sent
// under the exchange's id with the offered thing and one unit, the success text, and a refusal's
// error text.
#include "support/client/MechClient.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "platform/container/Container.h"
#include "protocol/honorshop.pb.h"
#include "services/ids/HonorShopIds.h"
#include "uis/common/ExchangeItemParam.h"

#include <gtest/gtest.h>

namespace mechtest {
namespace {

using vexar::EnumEventType;

class ExchangeRequestTest : public MechClient {
protected:
    void SetUp() override {
        client.hear({EnumEventType::SHOW_WAIT.name(), EnumEventType::REMOVE_WAIT.name(), EnumEventType::ERROR_CODE.name(),
                     EnumEventType::SHOW_ALERT.name()});
        // Heard before the alert's command, which gives the record back to its pool.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
                texts.push_back((*event.as(EnumEventType::SHOW_ALERT))->message);
            });
        };
        MechClient::SetUp();
        events();
    }
    static protocol::Channel2U_BuyHonorShopItem answer(std::int32_t ret) {
        protocol::Channel2U_BuyHonorShopItem message;
        message.set_nret(ret);
        message.set_nitemid(103);
        message.set_nnum(1);
        return message;
    }

    std::vector<std::string> texts;
};

TEST_F(ExchangeRequestTest, TheRequestNamesTheThingAndOneUnitBehindTheWaitWindow) {
    client.container()->dispatcher().dispatch(vexar::EnumProto::U2CHANEL_NMID_ExChangeItem, vexar::ExchangeItemParam{103, 1});
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4495);
    EXPECT_EQ(frames[0].payload, (std::vector<std::uint8_t>{0x08, 0xCE, 0x01, 0x10, 0x02})) << "103 and 1, zigzagged";
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_WAIT"}));
}

TEST_F(ExchangeRequestTest, TheAnswerShowsTheSuccessTextOrTheRefusalsError) {
    receive(4496, answer(0));
    EXPECT_EQ(events(), (std::vector<std::string>{"REMOVE_WAIT", "SHOW_ALERT"}));
    EXPECT_EQ(texts, std::vector<std::string>{"Exchange Successfully"});

    receive(4496, answer(21));
    const auto refused = events();
    ASSERT_GE(refused.size(), 2u);
    EXPECT_EQ(refused[0], "REMOVE_WAIT");
    EXPECT_EQ(refused[1], "ERROR_CODE");
}

} // namespace
} // namespace mechtest
