/*
 * Carries account operations to the account service over HTTP, purchases to the device's store and
 * logins to the operator's kit, and answers the rest of the client with events. accountOp posts a
 * form to the operation's url, onLoaded finds the operation by that url, and onReply leads to
 * onFailure or to onSuccess, where LoginModel is updated and stored. _reqData keeps the request's
 * parameters until the reply needs them, and _data keeps the record of the login. pay starts a
 * wait that a store status or a deadline timer ends. init must run first, since raise drops events
 * without a dispatcher.
 */
#include "login/NuvelIOSService.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "global/ILauncher.h"
#include "launcher/InAppPurchaseExtension.h"
#include "launcher/NuvelIOSExtension.h"
#include "login/LoginModel.h"
#include "login/StoreReceipt.h"
#include "login/ZoneVO.h"
#include "login/kits/KitSettings.h"
#include "models/vo/ChargeVO.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/http/HttpClient.h"
#include "platform/log/Log.h"
#include "platform/native/ExtensionContext.h"
#include "platform/num/Number.h"
#include "services/HTTPLoader.h"
#include "services/SocketService.h"
#include "services/ids/PayIds.h"
#include "tqfw/util/ObjectPool.h"
#include "tqfw/util/TimerManager.h"

#include <openssl/evp.h>
#include <pugixml.hpp>
#include <variant>
#include <vector>

namespace vexar {
namespace {

constexpr const char* KRBT_PACKAGE = "com.tolque.krbt";
constexpr const char* KRBT_PRODUCT_PREFIX = "com.tolque.korrabat.";

// A request parameter as the form sends it.
std::string formText(const nlohmann::json& value) {
    // Text is taken as it stands, because dump would put it in quotes. A null becomes empty text,
    // and a list or object becomes its JSON text. Numbers pass through double, so integers are
    // exact up to 2^53.
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return platform::num::toString(value.get<double>());
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "true" : "false";
    }
    return value.is_null() ? std::string() : value.dump();
}

HTTPLoader::Variables formOf(const nlohmann::json& parameters) {
    HTTPLoader::Variables variables;
    for (const auto& [name, value] : parameters.items()) {
        variables.emplace_back(name, formText(value));
    }
    return variables;
}

// Base64 turns each started group of three bytes into four characters, and EVP_EncodeBlock adds a
// closing zero byte, hence the extra 1. Five bytes need 4 * (7 / 3) + 1 = 9 bytes of room; the
// returned length is 8, without the zero.
std::string base64(const std::string& text) {
    std::vector<unsigned char> encoded(4 * ((text.size() + 2) / 3) + 1);
    const int length = EVP_EncodeBlock(encoded.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    return std::string(reinterpret_cast<const char*>(encoded.data()), static_cast<std::size_t>(length));
}

// The pointer leads into the object, so it is good only while that object lives unchanged. A
// member holding JSON null is still found; only an absent one, or a value that is no object, gives
// a null pointer.
const nlohmann::json* member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

bool hasText(const nlohmann::json& object, const char* name) {
    const auto* value = member(object, name);
    return value && value->is_string();
}

} // namespace

// The position in the list is the operation's number: the constructor fills _arrUrl in this order
// and accountOp picks from it by that number. The paths must differ from each other, because
// onLoaded tells operations apart by their url.
const std::array<const char*, NuvelIOSService::OPERATION_COUNT>& NuvelIOSService::paths() {
    static const std::array<const char*, OPERATION_COUNT> paths = {
        "/reg",          "/login",          "/quickreg", "/quicklogin",     "/bindmobile",
        "/verifymobile", "/changepassword", "/verify",   "/forgetpassword", "/bind",
    };
    return paths;
}

// One package has a product prefix of its own; on the others the prefix is the package name and a
// dot. The month card is sold under its own product number, which payItemOf turns back.
std::string NuvelIOSService::productId(std::int32_t payItem) {
    const std::int32_t product = payItem == MONTH_CARD ? MONTH_CARD_PRODUCT : payItem;
    const std::string prefix =
        GlobalConfig::PACKAGE_NAME == KRBT_PACKAGE ? KRBT_PRODUCT_PREFIX : GlobalConfig::PACKAGE_NAME + ".";
    return prefix + std::to_string(product);
}

// Only the last character is read, so this undoes productId for product numbers of one digit. A
// product ending in ".4" gives 4, or the month card if 4 is its product number. The result 0 means
// that no pay item is named, as for an empty product or one ending in a letter.
std::int32_t NuvelIOSService::payItemOf(const std::string& product) {
    const char last = product.empty() ? '\0' : product.back();
    if (last < '0' || last > '9') {
        return 0;
    }
    const std::int32_t productNumber = last - '0';
    return productNumber == MONTH_CARD_PRODUCT ? MONTH_CARD : productNumber;
}

// Exactly one '^' must split the id, and the part before it must be one of the four names. "ky^12"
// gives "iosroot", while "ky^1^2", "abc^12" and "12" give "ios".
std::string NuvelIOSService::accountTypeOf(const std::string& userId) {
    const std::size_t split = userId.find('^');
    if (split == std::string::npos || userId.find('^', split + 1) != std::string::npos) {
        return "ios";
    }
    const std::string first = userId.substr(0, split);
    return first == "91" || first == "ky" || first == "tbt" || first == "pp" ? "iosroot" : "ios";
}

bool NuvelIOSService::servesEdition() {
    return GlobalConfig::g_Platform == "ios" || GlobalConfig::g_Platform == "ios_t";
}

// Empty text stands for a missing record, a missing id and an id that is neither text nor number;
// isComplete relies on this to refuse a login that names no user.
std::string NuvelIOSService::userIdOf(const nlohmann::json* record) {
    const auto* userId = record ? member(*record, "userId") : nullptr;
    if (!userId || !(userId->is_string() || userId->is_number())) {
        return {};
    }
    return formText(*userId);
}

// Kits given here take precedence, as attachKits asks the launcher only for those still null. A
// null http falls back to the launcher's client, and null timers to the shared manager.
NuvelIOSService::NuvelIOSService(PriceLookup payConf, std::shared_ptr<LoginModel> loginModel,
                                 std::shared_ptr<SocketService> socketServ, NuvelIOSKits kits,
                                 platform::HttpClient* http, TimerManager* timers)
    : _payConf(std::move(payConf)), _loginModel(std::move(loginModel)), _socketServ(std::move(socketServ)),
      _inAppBilling(kits.inAppBilling), _nuvelExt(kits.nuvel),
      m_timers(timers ? *timers : TimerManager::getInstance()) {
    // Without the edition's address the operations have nowhere to go and stay without one.
    if (!KitSettings::accountServiceHost.empty()) {
        for (std::size_t operation = 0; operation < OPERATION_COUNT; ++operation) {
            _arrUrl[operation] = KitSettings::accountServiceHost + paths()[operation];
        }
    }
    setUpHttp(http);
}

NuvelIOSService::~NuvelIOSService() {
    // The timer's callback holds this, so it must not outlive the service.
    m_timers.removeTimer(PURCHASE_DEADLINE);
}

// Without a client _httpLD stays null, and accountOp then ends each valid operation through
// httpError instead of sending it.
void NuvelIOSService::setUpHttp(platform::HttpClient* http) {
    if (http == nullptr && GlobalConfig::g_Loader) {
        http = GlobalConfig::g_Loader->httpClient();
    }
    if (http == nullptr) {
        platform::logError("NuvelIOSService: no HTTP client, so the account service cannot be reached");
        return;
    }
    _httpLD = std::make_unique<HTTPLoader>(
        *http,
        [this](const HTTPLoader::Answer& answer) {
            // An answer is one record or a list of them, and each goes to onLoaded with the url
            // that identifies its operation. The bodies have to be held as text, because std::get
            // throws on another kind.
            if (const auto* single = std::get_if<HTTPLoader::ResultRecord>(&answer)) {
                onLoaded(single->url, std::get<std::string>(single->resultData));
                return;
            }
            for (const auto& record : std::get<std::vector<HTTPLoader::ResultRecord>>(answer)) {
                onLoaded(record.url, std::get<std::string>(record.resultData));
            }
        },
        [this](const HTTPLoader::ErrorRecord&) { httpError(); });
    _httpLD->method(platform::HttpMethod::Post);
}

// The dispatcher is kept by address, so it has to live as long as the service raises events. It is
// set before SHOW_ZONE goes out, since raise would otherwise only log.
void NuvelIOSService::init(platform::EventDispatcher& dispatcher) {
    _eventDispacher = &dispatcher;
    raise(EnumEventType::SHOW_ZONE);
    attachKits();
}

// The launcher is asked only on mobile, and for the operator's kit only on "ios_t". A kit that
// stays null changes the paths below: login shows the client's own window, and pay refuses the
// purchase. Each call adds listeners, so a second init would add them again.
void NuvelIOSService::attachKits() {
    if (GlobalVar::g_bMobile && GlobalConfig::g_Loader) {
        if (!_inAppBilling) {
            _inAppBilling = GlobalConfig::g_Loader->getInAppPurchaseExt();
        }
        if (!_nuvelExt && GlobalConfig::g_Platform == "ios_t") {
            _nuvelExt = GlobalConfig::g_Loader->getNuvelIOSExt();
        }
    }
    if (_nuvelExt) {
        m_connections +=
            _nuvelExt->addEventListener(NativeExtension::STATUS, [this](const platform::Event& event) {
                if (const auto* status = event.as(NativeExtension::STATUS)) {
                    onNuvelStatus(*status);
                }
            });
    }
    if (!_inAppBilling) {
        return;
    }
    _inAppBilling->init("", false);
    m_connections +=
        _inAppBilling->addEventListener(NativeExtension::STATUS, [this](const platform::Event& event) {
            if (const auto* status = event.as(NativeExtension::STATUS)) {
                onIAPEvent(*status);
            }
        });
}

// With the kit, the result comes back later as a status and is taken up in onNuvelStatus; without
// it, the login goes through accountOp.
void NuvelIOSService::login() {
    if (_nuvelExt) {
        _nuvelExt->login();
    } else {
        raise(EnumEventType::SHOW_LOGIN);
    }
}

void NuvelIOSService::logout() {
    // Only the login record is dropped. LoginModel keeps its account and secrets, and writeRecord
    // does nothing until another login sets a record.
    _data.reset();
}

void NuvelIOSService::updateRoleData(std::int32_t) {
    if (!_nuvelExt) {
        return;
    }
    const auto& zone = _loginModel->currZone();
    if (!zone) {
        platform::logWarning("NuvelIOSService: no zone is chosen, so the kit is not told one");
        return;
    }
    _nuvelExt->loginInServerid(std::to_string(zone->id));
}

void NuvelIOSService::pay(const ChargeVO& item) {
    if (!_inAppBilling) {
        // The top-up window waits on the store without a time-out, so the wait must end here.
        platform::logError("NuvelIOSService: the device's in-app store is not there; nothing is bought");
        raise(EnumEventType::REMOVE_WAIT);
        return;
    }
    // The flag and the deadline are set before makePurchase, so that a status arriving during that
    // call already finds a wait to end. Removing the earlier timer first gives a repeated purchase
    // its full time.
    m_purchaseWaiting = true;
    m_timers.removeTimer(PURCHASE_DEADLINE);
    // A unit is half a second, as the division in onPurchaseDeadline shows: 60 units would be 30
    // s.
    m_timers.registerTimer(PURCHASE_DEADLINE, PURCHASE_DEADLINE_UNITS, 1,
                           [this](const TimerManager::Arguments&) { onPurchaseDeadline(); });
    _inAppBilling->makePurchase(productId(item.id));
}

void NuvelIOSService::accountOp(std::int32_t operation, const nlohmann::json& parameters) {
    // The range is checked before the number is used as an index, with negative values caught
    // ahead of the cast to an unsigned type. The wait is ended here because no reply will come to
    // end it.
    if (operation < 0 || static_cast<std::size_t>(operation) >= OPERATION_COUNT) {
        platform::logError("NuvelIOSService: there is no account operation " + std::to_string(operation));
        raise(EnumEventType::REMOVE_WAIT);
        return;
    }
    // The parameters are kept because onSuccess reads the new name and password from them, not
    // from the reply. They are those of the latest operation only. Anything but an object is
    // replaced by an empty one, so that members can be set by name.
    _reqData = parameters.is_object() ? parameters : nlohmann::json::object();
    _reqData["appid"] = APP_ID;
    // The login record takes the new values as the request leaves, whereas LoginModel changes only
    // when the service accepts, in onSuccess.
    if (operation == IOS_BIND) {
        writeRecord("pwd", requested("password"));
        writeRecord("name", requested("username"));
    } else if (operation == IOS_CHANGEPWD) {
        writeRecord("pwd", requested("newpassword"));
    }
    const std::string& url = _arrUrl[static_cast<std::size_t>(operation)];
    if (url.empty()) {
        platform::logError("NuvelIOSService: the edition sets no address of the account service; operation " +
                           std::to_string(operation) + " is not sent");
    }
    // An operation that cannot be sent ends like a failed request, with the wait removed and the
    // network alert shown.
    if (!_httpLD || url.empty()) {
        httpError();
        return;
    }
    _httpLD->load(url, formOf(_reqData));
}

void NuvelIOSService::onLoaded(const std::string& url, const std::string& body) {
    // The wait ends before the body is looked at, so that an unreadable or unknown answer cannot
    // leave it standing.
    raise(EnumEventType::REMOVE_WAIT);
    std::optional<nlohmann::json> reply;
    try {
        reply = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception&) {
        // An empty reply goes on to onReply, which treats it as an incomplete answer and reports a
        // network error.
        reply.reset();
    }
    for (std::size_t operation = 0; operation < OPERATION_COUNT; ++operation) {
        if (_arrUrl[operation] == url) {
            onReply(static_cast<std::int32_t>(operation), reply);
            return;
        }
    }
    platform::logError("NuvelIOSService: an answer came from " + url + ", which no operation asks");
}

void NuvelIOSService::httpError() {
    raise(EnumEventType::REMOVE_WAIT);
    plainAlert(GlobalString::NETWORK_ERR);
}

void NuvelIOSService::onReply(std::int32_t operation, const std::optional<nlohmann::json>& reply) {
    // This happens for whatever answer the registration gets, a refusal or an unreadable one
    // included, as it comes before the checks.
    if (operation == IOS_REG) {
        _socketServ->closeSocket(GlobalVar::g_idLS);
    }
    // The reply's text may carry a token, so it is never logged.
    if (!reply || !isComplete(operation, *reply)) {
        platform::logWarning("NuvelIOSService: the account service's answer to operation " +
                             std::to_string(operation) + " is not what it answers");
        onFailure(operation, GlobalString::NETWORK_ERR);
        return;
    }
    // isComplete has made sure that errorCode is there and is a number, so the pointer can be
    // followed unchecked. This line must stay behind that check.
    const double errorCode = member(*reply, "errorCode")->get<double>();
    if (errorCode != 0) {
        const auto* message = member(*reply, "errorMessage");
        // The service's text is escaped so that markup characters in it are shown as plain text. A
        // refusal without a text shows the network error.
        onFailure(operation, message && message->is_string()
                                 ? platform::escapeMarkup(message->get<std::string>())
                                 : std::string(GlobalString::NETWORK_ERR));
        return;
    }
    onSuccess(operation, *reply);
}

// What an answer must carry: its result code and, for the logins, the account's user id.
bool NuvelIOSService::isComplete(std::int32_t operation, const nlohmann::json& reply) {
    const auto* errorCode = member(reply, "errorCode");
    if (!errorCode || !errorCode->is_number()) {
        return false;
    }
    // A refusal is complete without a user id, so its own message can reach the player. For
    // IOS_LOGIN, {"errorCode": 5} therefore passes, while {"errorCode": 0} without a userId does
    // not and ends as a network error.
    if (errorCode->get<double>() != 0) {
        return true;
    }
    const bool namesUser = operation == IOS_LOGIN || operation == IOS_AUTOREG || operation == IOS_AUTOLOGIN;
    return !namesUser || !userIdOf(&reply).empty();
}

void NuvelIOSService::onFailure(std::int32_t operation, const std::string& message) {
    plainAlert(message);
    // After a refused login the model returns to the remembered account. restoreAccount overwrites
    // only the fields for which a value is stored; the others keep what the attempt left.
    if (operation == IOS_LOGIN) {
        _loginModel->restoreAccount();
    }
}

// saveInfo stores what the model holds at that moment, so in each case the token, name and
// password are set before it. REMOVE_LOGIN follows the saving, so its handlers find the model
// complete.
void NuvelIOSService::onSuccess(std::int32_t operation, const nlohmann::json& reply) {
    LoginModel& model = *_loginModel;
    switch (operation) {
    case IOS_REG:
        raise(EnumEventType::UPDATE_LOGIN);
        takeToken(reply);
        saveInfo();
        break;
    case IOS_LOGIN:
        holdLogin(reply);
        // The type selects the zones that LoginModel shows, so it is set before REMOVE_LOGIN goes
        // out. The user id cannot be empty here, as isComplete has refused such replies.
        model.type = accountTypeOf(userIdOf(&reply));
        takeToken(reply);
        saveInfo();
        raise(EnumEventType::REMOVE_LOGIN);
        break;
    case IOS_AUTOREG:
        holdLogin(reply);
        model.account = std::string(GlobalString::VISITOR_PREFIX) + userIdOf(&reply);
        // A guest has no password. Clearing it before saveInfo also replaces a digest stored for
        // an earlier account.
        model.passwd.clear();
        takeToken(reply);
        saveInfo();
        raise(EnumEventType::REMOVE_LOGIN);
        forcedAlert(GlobalString::VISITOR_WARNING);
        break;
    case IOS_AUTOLOGIN:
        holdLogin(reply);
        // The account name, password and type stay as they are; only the token and the login
        // record are renewed.
        takeToken(reply);
        saveInfo();
        raise(EnumEventType::REMOVE_LOGIN);
        break;
    case IOS_BINDMOBILE:
        takeToken(reply);
        saveInfo();
        break;
    case IOS_VERIFYMOBILE:
        // The record is absent if no login has set one or logout has dropped it; the token is
        // still taken and saved.
        if (_data) {
            (*_data)["isBindMobile"] = true;
        }
        takeToken(reply);
        saveInfo();
        plainAlert(GlobalString::BIND_MOBILE_SUCC);
        raise(EnumEventType::REMOVE_BINDMOBILE);
        break;
    case IOS_CHANGEPWD:
        takeToken(reply);
        model.passwd = requested("newpassword");
        saveInfo();
        plainAlert(GlobalString::CHANGE_PWD_SUCC);
        break;
    case IOS_VERIFY:
        plainAlert(GlobalString::VERIFYCODE_SENDED);
        break;
    case IOS_RESETPWD:
        takeToken(reply);
        model.passwd = requested("newpassword");
        model.account = requested("username");
        saveInfo();
        // Raised once the model holds the new name and password, so that handlers can read them.
        raise(EnumEventType::UPDATE_LOGIN);
        plainAlert(GlobalString::RESET_PWD_SUCC);
        break;
    case IOS_BIND:
        takeToken(reply);
        model.passwd = requested("password");
        model.account = requested("username");
        saveInfo();
        plainAlert(GlobalString::BIND_ACCOUNT_SUCC);
        break;
    default:
        break;
    }
}

void NuvelIOSService::holdLogin(const nlohmann::json& reply) {
    // The reply is copied into a new object, so anyone still holding the earlier record sees it
    // unchanged.
    _data = std::make_shared<nlohmann::json>(reply);
}

// A success without a token leaves the one held, rather than forgetting it.
void NuvelIOSService::takeToken(const nlohmann::json& reply) {
    if (hasText(reply, "token")) {
        _loginModel->token = member(reply, "token")->get<std::string>();
    }
}

// A parameter that was not sent gives empty text, and onSuccess would then store that as the name
// or password.
std::string NuvelIOSService::requested(const char* name) const {
    const auto* value = member(_reqData, name);
    return value ? formText(*value) : std::string();
}

// Secrets that the protected store cannot take are logged there and not reported here, so the
// operation still counts as done.
void NuvelIOSService::saveInfo() {
    _loginModel->storeAccount(_loginModel->account);
    _loginModel->storePassword(_loginModel->passwd);
    _loginModel->storeToken(_loginModel->token);
}

void NuvelIOSService::writeRecord(const char* member, const std::string& value) {
    if (_data) {
        (*_data)[member] = value;
    }
}

void NuvelIOSService::plainAlert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    raise(EnumEventType::SHOW_ALERT, message);
}

void NuvelIOSService::forcedAlert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text, false, {}, {}, {}, {}, true);
    raise(EnumEventType::SHOW_ALERT, message);
}

// An event raised before init is lost, not kept for later; only its type is logged.
void NuvelIOSService::raise(const platform::Event& event) {
    if (_eventDispacher) {
        _eventDispacher->dispatchEvent(event);
    } else {
        platform::logError("NuvelIOSService: " + event.type + " raised before the service was started");
    }
}

// Whatever the store answers but that it can take purchases ends the purchase under way.
void NuvelIOSService::onIAPEvent(const platform::NativeStatus& status) {
    if (status.code == InAppPurchaseExtension::PURCHASE_ENABLED) {
        return;
    }
    // Only the wait depends on a purchase being under way. A successful purchase that the store
    // reports without one still goes on to onPurchased and is delivered.
    endPurchaseWait();
    if (status.code == InAppPurchaseExtension::PURCHASE_DISABLED) {
        plainAlert(GlobalString::IAP_DISABLED);
    } else if (status.code == InAppPurchaseExtension::PURCHASE_SUCCESSFUL) {
        onPurchased(status.level);
    } else if (status.code != InAppPurchaseExtension::PURCHASE_ERROR) {
        // PURCHASE_ERROR is left out of this branch, so it ends the wait with neither an alert nor
        // a log line.
        platform::logWarning("NuvelIOSService: the store reported \"" + status.code + "\", which ends the purchase");
    }
}

// A store's report that comes with no purchase under way (one it offers again at its start) has
// no wait to end, and leaves any other wait alone.
void NuvelIOSService::endPurchaseWait() {
    if (!m_purchaseWaiting) {
        return;
    }
    // Flag and timer are cleared before the event goes out, so a handler that starts another
    // purchase keeps its own wait and deadline.
    m_purchaseWaiting = false;
    m_timers.removeTimer(PURCHASE_DEADLINE);
    raise(EnumEventType::REMOVE_WAIT);
}

// Only the wait is given up, not the purchase: a success reported later is still handled by
// onPurchased.
void NuvelIOSService::onPurchaseDeadline() {
    platform::logWarning("NuvelIOSService: the store did not answer the purchase within " +
                         std::to_string(PURCHASE_DEADLINE_UNITS / 2) + " s; the wait ends");
    endPurchaseWait();
}

void NuvelIOSService::onPurchased(const std::string& payload) {
    nlohmann::json purchase;
    try {
        purchase = nlohmann::json::parse(payload);
    } catch (const nlohmann::json::exception&) {
        // A null value has no members, so an unreadable payload ends in the same branch as one
        // without a receipt.
        purchase = nullptr;
    }
    // The receipt is a credential of the purchase, so the payload is never logged.
    const auto* receipt = member(purchase, "receipt");
    // The receipt may be any JSON value, but the product must be text. Returning here leaves the
    // purchase unfinished, so it stays in the store's queue.
    if (!receipt || !hasText(purchase, "productId")) {
        platform::logError("NuvelIOSService: the store reported a purchase without its receipt or product");
        return;
    }
    const std::string product = member(purchase, "productId")->get<std::string>();
    const std::string receiptText = receipt->is_string() ? receipt->get<std::string>() : receipt->dump();
    // The store keeps offering the purchase until it is finished, and it is finished only once
    // the receipt command has the receipt in the protected store: a purchase is never lost
    // between the store and the game server.
    InAppPurchaseExtension* const billing = _inAppBilling;
    // The closure holds the kit and copies of the texts but not the service, so it needs only the
    // kit to be alive when it runs. dump keeps the quotes of a text receipt: for the receipt abc
    // the game server's copy is the encoded YWJj, while the queue is given abc in quotes.
    auto finish = [billing, product, queued = receipt->dump()] { billing->removePurchaseFromQueue(product, queued); };
    raise(EnumProto::U2CHANEL_NMID_IOSPay,
          StoreReceipt{base64(receiptText), {}, {}, std::move(finish), payItemOf(product)});
    if (_nuvelExt) {
        reportPurchasePrice(product);
    }
}

// The caller has checked that the kit is there. A product without a pay item or a price is only
// logged, and the receipt raised before is not affected.
void NuvelIOSService::reportPurchasePrice(const std::string& product) {
    const std::int32_t payItem = payItemOf(product);
    if (payItem == 0) {
        platform::logWarning("NuvelIOSService: the product " + product + " names no pay item");
        return;
    }
    const auto price = _payConf ? _payConf(payItem) : std::nullopt;
    if (!price) {
        platform::logWarning("NuvelIOSService: the pay item " + std::to_string(payItem) + " has no price");
        return;
    }
    _nuvelExt->payforSuccessStatistics(*price);
}

void NuvelIOSService::onNuvelStatus(const platform::NativeStatus& status) {
    if (status.code != NuvelIOSExtension::LOGIN_CALLBACK) {
        return;
    }
    // The status carries the login as XML, whose root has the fields as child elements. The
    // report's text stays out of the log, as it may hold a token.
    pugi::xml_document document;
    if (!document.load_string(status.level.c_str()) || !document.document_element()) {
        platform::logError("NuvelIOSService: the operator's kit reported a login that is not XML");
        return;
    }
    const pugi::xml_node root = document.document_element();
    auto record = std::make_shared<nlohmann::json>(nlohmann::json::object());
    // In pugixml a missing child reads as empty text, so the record has all four members even when
    // the kit leaves some out.
    for (const char* name : {"userId", "token", "tokenExpire", "sign"}) {
        (*record)[name] = root.child(name).text().as_string();
    }
    // The record replaces the earlier one only when it is complete, so an unreadable report leaves
    // the login held before in place.
    _data = std::move(record);
}

} // namespace vexar
