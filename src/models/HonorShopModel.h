// The honour shop's entries with the player's buy counts, in table order. The entries are made
// from the table at the server's first buy-count list of a login and then keep their places;
// later lists, purchases and the daily reset change only the counts, and quitting the game
// forgets them.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace google::protobuf {
template <typename T> class RepeatedPtrField;
}

namespace protocol {
class msgHonorShopInfo;
}

namespace vexar {

class HonorShopBaseVO;
class HonorShopVO;

class HonorShopModel : public platform::Bean {
public:
    using BuyCounts = google::protobuf::RepeatedPtrField<protocol::msgHonorShopInfo>;

    // One entry per record, each with no exchange made, the first time after start or quitting;
    // later calls change nothing.
    void init(const std::vector<std::shared_ptr<HonorShopBaseVO>>& records);
    // Each record's entry gets its count; a record naming no entry is skipped, and the entries
    // the list leaves out keep theirs.
    void initParam(const BuyCounts& counts);
    // The first entry of that id, or null.
    std::shared_ptr<HonorShopVO> getHonorShopItemByID(std::int32_t id) const;
    // Forgets the account's entries and counts; the next list makes them anew.
    void quitGame();

    std::vector<std::shared_ptr<HonorShopVO>> data;

private:
    bool m_built = false;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "HonorShopModel", [this] { quitGame(); });
};

} // namespace vexar
