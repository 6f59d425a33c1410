/*
 * Holds the edited text as code points with a caret index, and shows it through a text field, a
 * prompt field and a thin caret mark. insertText and the deleting keys build an edited copy and
 * hand it to replaceCharacters, which updates the display and raises change. One focus slot is
 * shared by all inputs: setFocus takes it from the previous holder, and clearFocus gives it up and
 * hides the mark. The caret counts characters from 0 to length(), not bytes.
 */
#include "platform/ui/TextInput.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/log/Log.h"
#include "platform/text/Unicode.h"

#include <algorithm>

namespace platform {
namespace {

// decodeUtf8 moves position on past each character it reads. One element per character keeps the
// caret arithmetic simple: a two-byte letter is one step.
std::vector<char32_t> characters(std::string_view utf8) {
    std::vector<char32_t> out;
    std::size_t position = 0;
    while (position < utf8.size()) {
        out.push_back(text::decodeUtf8(utf8, position));
    }
    return out;
}

std::string utf8Of(const std::vector<char32_t>& characters) {
    std::string out;
    for (const char32_t character : characters) {
        text::appendUtf8(out, character);
    }
    return out;
}

// "0-9a-zA-Z" as the ranges 0..9, a..z and A..Z; a backslash takes the next character as it is.
std::vector<std::pair<char32_t, char32_t>> parseRestrict(std::string_view restrict) {
    const std::vector<char32_t> set = characters(restrict);
    std::vector<std::pair<char32_t, char32_t>> ranges;
    std::size_t i = 0;
    // A backslash at the very end has nothing to escape and stands for itself.
    const auto next = [&set, &i] {
        const bool escaped = set[i] == U'\\' && i + 1 < set.size();
        const char32_t character = set[escaped ? i + 1 : i];
        i += escaped ? 2 : 1;
        return character;
    };
    while (i < set.size()) {
        const char32_t low = next();
        // A hyphen makes a range only with a character after it: "a-" gives a and the hyphen
        // itself. An escaped one, as in "a\-z", gives three single characters. min and max let
        // "9-0" mean 0 to 9.
        if (i + 1 < set.size() && set[i] == U'-') {
            ++i;
            const char32_t high = next();
            ranges.emplace_back(std::min(low, high), std::max(low, high));
        } else {
            ranges.emplace_back(low, low);
        }
    }
    return ranges;
}

bool isControl(char32_t character) {
    return character < 0x20 || character == 0x7F;
}

// Weak, so the focus does not keep an input alive; once it is destroyed, lock gives null and no
// input has the focus.
std::weak_ptr<DisplayObject>& focusSlot() {
    static std::weak_ptr<DisplayObject> focused;
    return focused;
}

} // namespace

TextInput::TextInput(double width, double height)
    : m_textField(std::make_shared<TextField>(width, height)),
      m_promptField(std::make_shared<TextField>(width, height)),
      m_caretMark(std::make_shared<Quad>(kCaretWidth, 1.0)) {
    setClipRect(Rect{0.0, 0.0, width, height});
    addQuiackChild(m_promptField);
    addQuiackChild(m_textField);
    m_caretMark->setTouchable(false);
    m_caretMark->setVisible(false);
    addQuiackChild(m_caretMark);
    addEventListener(TouchEvent::TOUCH, [this](const Event& event) { onTouch(event); });
}

// Neither the restriction nor the length limit applies here; they act on insertText.
void TextInput::setText(std::string text) {
    std::vector<char32_t> decoded = characters(text);
    const auto caret = static_cast<std::int32_t>(decoded.size());
    replaceCharacters(std::move(decoded), caret);
}

void TextInput::setPrompt(std::string prompt) {
    m_prompt = std::move(prompt);
    m_promptField->setText(m_prompt);
}

void TextInput::setRestrict(std::optional<std::string> restrict) {
    m_accepted = restrict ? parseRestrict(*restrict) : decltype(m_accepted){};
    m_restrict = std::move(restrict);
}

void TextInput::setMaxChars(std::int32_t maxChars) {
    m_maxChars = std::max(maxChars, 0);
}

void TextInput::setDisplayAsPassword(bool password) {
    m_password = password;
    refreshDisplay();
}

void TextInput::setEditable(bool editable) {
    m_editable = editable;
    if (!editable) {
        clearFocus();
    }
}

void TextInput::setMultiline(bool multiline) {
    m_multiline = multiline;
}

bool TextInput::accepts(char32_t character) const {
    // Tested before isControl, which would refuse it as 0x0A; a line break needs no range in the
    // restriction.
    if (character == U'\n') {
        return m_multiline;
    }
    if (isControl(character)) {
        return false;
    }
    return !m_restrict || std::any_of(m_accepted.begin(), m_accepted.end(), [character](const auto& range) {
        return character >= range.first && character <= range.second;
    });
}

void TextInput::insertText(std::string_view typed) {
    if (!m_editable) {
        return;
    }
    std::vector<char32_t> taken;
    for (const char32_t character : characters(typed)) {
        if (accepts(character)) {
            taken.push_back(character);
        }
    }
    // Refused characters are gone by now and use up no room. With a limit of 10 and 8 present, 2
    // of 5 typed ones are taken. setText may have passed the limit, so the room is kept from going
    // negative before the unsigned cast.
    if (m_maxChars > 0) {
        const std::size_t room = static_cast<std::size_t>(std::max(m_maxChars - length(), 0));
        taken.resize(std::min(taken.size(), room));
    }
    if (taken.empty()) {
        return;
    }
    // A copy, because replaceCharacters compares it with m_characters to tell whether anything
    // changed.
    std::vector<char32_t> edited = m_characters;
    edited.insert(edited.begin() + m_caret, taken.begin(), taken.end());
    replaceCharacters(std::move(edited), m_caret + static_cast<std::int32_t>(taken.size()));
}

void TextInput::pressKey(EditKey key) {
    if (!m_editable) {
        return;
    }
    std::vector<char32_t> edited = m_characters;
    switch (key) {
    case EditKey::Backspace:
        if (m_caret > 0) {
            edited.erase(edited.begin() + (m_caret - 1));
            replaceCharacters(std::move(edited), m_caret - 1);
        }
        break;
    case EditKey::Delete:
        if (m_caret < length()) {
            edited.erase(edited.begin() + m_caret);
            replaceCharacters(std::move(edited), m_caret);
        }
        break;
    case EditKey::Left:
        m_caret = std::max(m_caret - 1, 0);
        break;
    case EditKey::Right:
        m_caret = std::min(m_caret + 1, length());
        break;
    case EditKey::Home:
        m_caret = 0;
        break;
    case EditKey::End:
        m_caret = length();
        break;
    case EditKey::Enter:
        if (m_multiline) {
            insertText("\n");
        } else {
            const auto protector = protect();
            enter.dispatch(*this);
        }
        break;
    }
    // The moving keys change m_caret alone, so the mark follows here.
    placeCaret();
}

void TextInput::replaceCharacters(std::vector<char32_t> characters, std::int32_t caret) {
    // Set before the comparison, so setText with the same text still moves the caret to the end.
    // The caller must pass a value from 0 to the new length.
    m_caret = caret;
    if (characters == m_characters) {
        placeCaret();
        return;
    }
    m_characters = std::move(characters);
    m_text = utf8Of(m_characters);
    refreshDisplay();
    const auto protector = protect();
    change.dispatch(*this);
}

void TextInput::refreshDisplay() {
    std::string shown;
    if (m_password) {
        for (std::int32_t i = 0; i < length(); ++i) {
            shown += kPasswordCharacter;
        }
    }
    m_textField->setText(m_password ? shown : m_text);
    m_promptField->setVisible(m_text.empty());
    placeCaret();
}

// After the characters before it, on the line that holds them; before any text, where the
// field's alignment puts a first character.
void TextInput::placeCaret() {
    m_caretMark->setVisible(hasFocus());
    if (!hasFocus()) {
        return;
    }
    const TextField& field = *m_textField;
    const TextMeasurer& measurer = TextField::measurer();
    const double size = field.effectiveFontSize();
    const double lineHeight = measurer.lineHeight(field.fontName(), size);
    // These hold when the field has no lines; otherwise the loop below replaces them.
    double x = field.hAlign() == HAlign::Left ? 0.0 : field.hAlign() == HAlign::Center ? field.boxWidth() / 2 : field.boxWidth();
    double y = field.vAlign() == VAlign::Top      ? 0.0
               : field.vAlign() == VAlign::Center ? (field.boxHeight() - lineHeight) / 2
                                                  : field.boxHeight() - lineHeight;
    std::int32_t before = m_caret;
    const auto& lines = field.lines();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        std::string shown;
        for (const TextRun& run : lines[index].runs) {
            shown += run.text;
        }
        const std::vector<char32_t> onLine = characters(shown);
        const auto count = static_cast<std::int32_t>(onLine.size());
        // With lines of 5 and 4 characters, caret 7 leaves 2 after the first line and lands behind
        // the second character of the next. Caret 5 stays at the end of the first line. The last
        // line takes whatever remains, capped at its count.
        if (before <= count || index + 1 == lines.size()) {
            x = lines[index].x;
            for (std::int32_t i = 0; i < std::min(before, count); ++i) {
                x += measurer.advance(onLine[static_cast<std::size_t>(i)], field.fontName(), size);
            }
            y = lines[index].y;
            break;
        }
        before -= count;
    }
    m_caretMark->setColour(field.colour());
    // The mark is a quad 1.0 high, so the scale is its height.
    m_caretMark->setScaleY(lineHeight);
    // Held back by the caret's width so that the mark stays inside the box at the right edge.
    m_caretMark->setPosition(field.x() + std::min(x, field.boxWidth() - kCaretWidth), field.y() + y);
}

bool TextInput::hasFocus() const {
    return focusSlot().lock().get() == this;
}

std::shared_ptr<TextInput> TextInput::focusedInput() {
    // The cast holds because setFocus, the one place that fills the slot, stores a TextInput.
    return std::static_pointer_cast<TextInput>(focusSlot().lock());
}

void TextInput::setFocus() {
    if (!m_editable || hasFocus()) {
        return;
    }
    const auto self = weak_from_this();
    if (self.expired()) {
        logWarning("TextInput.setFocus: an input that no shared_ptr owns cannot take the focus");
        return;
    }
    // The previous input lets go while the slot still names it; clearFocus would otherwise return
    // at once, leaving its mark, its stage watch and focusOut undone.
    if (const auto previous = focusedInput()) {
        previous->clearFocus();
    }
    focusSlot() = self;
    watchStageForOutsideTouches();
    placeCaret();
    const auto protector = protect();
    focusIn.dispatch(*this);
}

void TextInput::clearFocus() {
    if (!hasFocus()) {
        return;
    }
    // Emptied first, as placeCaret asks hasFocus whether to hide the mark.
    focusSlot().reset();
    m_stageWatch.disconnect();
    placeCaret();
    const auto protector = protect();
    focusOut.dispatch(*this);
}

void TextInput::watchStageForOutsideTouches() {
    Stage* const onStage = stage();
    if (onStage == nullptr) {
        return;
    }
    m_stageWatch = onStage->addEventListener(TouchEvent::TOUCH, [this](const Event& event) {
        const auto* touches = TouchEvent::from(event);
        if (touches == nullptr) {
            return;
        }
        for (const Touch& touch : touches->touches) {
            if (touch.phase == TouchPhase::Began && !touch.isTouching(*this)) {
                clearFocus();
                return;
            }
        }
    });
}

void TextInput::onTouch(const Event& event) {
    const auto* touches = TouchEvent::from(event);
    const Touch* ended = touches != nullptr ? touches->getTouch(*this, TouchPhase::Ended) : nullptr;
    // The finger must also lift over the input, so a touch dragged off it takes no focus.
    if (ended != nullptr && hitTest(globalToLocal(ended->global)) != nullptr) {
        setFocus();
    }
}

void TextInput::dispose() {
    // Comes before the listeners are removed, so focusOut still reaches them.
    clearFocus();
    change.removeAll();
    enter.removeAll();
    focusIn.removeAll();
    focusOut.removeAll();
    Sprite::dispose();
}

} // namespace platform
