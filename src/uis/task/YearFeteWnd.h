// The anniversary phone gift window of the "cn_s" edition: a phone number with "btnphone"
// (CLICK_PHONE, the number as typed) and a gift code with "btngift" (CLICK_GIFT, the code as
// typed); "btnclose" raises CLICK_CLOSE. Cached as "YearFeteWnd"; YearFeteWndMediator registers
// the number and sends the code.
#pragma once

#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace platform {
class TextInput;
}

namespace vexar {

class YearFeteWnd : public BaseWnd {
public:
    static constexpr const char* VIP_LAYOUT = "viplayout";
    static constexpr const char* DIGITS = "0-9";
    static constexpr const char* LETTERS_AND_DIGITS = "0-9a-zA-Z";
    static constexpr ClickKind<std::string> CLICK_PHONE{"CLICK_PHONE"};
    static constexpr ClickKind<std::string> CLICK_GIFT{"CLICK_GIFT"};

    YearFeteWnd();

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextInput> input(const std::shared_ptr<platform::DisplayObject>& layout,
                                               const char* name, const char* characters);

    std::shared_ptr<platform::TextInput> m_txtPhone;
    std::shared_ptr<platform::TextInput> m_txtGiftCode;
};

} // namespace vexar
