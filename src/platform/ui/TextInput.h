// A box the player types into: the typed text (or a mask of it), a prompt shown while the text
// is empty, the characters it accepts (restrict, such as "0-9a-zA-Z"), a limit counted in
// characters, not in bytes or UTF-16 units, and one or several lines. The login, guild, chat and
// gift-code windows hold them, most declared in their layouts.
//
// The window's keyboard handling hands typed characters to insertText and edit keys to pressKey
// of the focused input (focusedInput()). A tap on the input focuses it; a touch anywhere else on
// the stage, or disposing it, takes the focus away. While it has the focus, a caret one line
// high stands where the next character goes, in the text's colour. The limit and the accepted characters apply
// to what is typed; text set by code is taken as it is.
#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/signal/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

class TextInput : public Sprite {
public:
    // Each character of the text shows as this while displayAsPassword is set: a dot as large as
    // a letter (an asterisk is drawn smaller and higher than the letters around it).
    static constexpr const char* kPasswordCharacter = "●";
    static constexpr double kCaretWidth = 2.0;

    TextInput(double width, double height);

    // Raised when the text changes, by typing or by code.
    Signal<TextInput&> change{"change"};
    // Raised when Enter is pressed in a single-line input.
    Signal<TextInput&> enter{"enter"};
    Signal<TextInput&> focusIn{"focusIn"};
    Signal<TextInput&> focusOut{"focusOut"};

    const std::string& text() const { return m_text; }
    // Taken as it is, beyond the limit and the accepted characters; the caret goes to its end.
    void setText(std::string text);
    const std::string& prompt() const { return m_prompt; }
    void setPrompt(std::string prompt);

    // Ranges and single characters ("0-9a-zA-Z"; a backslash takes the next character as it
    // is); none accepts every character, an empty set none.
    const std::optional<std::string>& restrict() const { return m_restrict; }
    void setRestrict(std::optional<std::string> restrict);
    // 0 for no limit. A lower limit leaves a longer text as it is.
    std::int32_t maxChars() const { return m_maxChars; }
    void setMaxChars(std::int32_t maxChars);
    bool displayAsPassword() const { return m_password; }
    void setDisplayAsPassword(bool password);
    // An input that is not editable ignores typing and takes no focus.
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    // Several lines: Enter starts a new line instead of raising enter.
    bool multiline() const { return m_multiline; }
    void setMultiline(bool multiline);

    // The text in characters, and the caret between them (0 = before the first).
    std::int32_t length() const { return static_cast<std::int32_t>(m_characters.size()); }
    std::int32_t caretIndex() const { return m_caret; }

    // For styling (font, size, colour, alignment): the field that shows the text and the one
    // that shows the prompt.
    TextField& textDisplay() { return *m_textField; }
    TextField& promptDisplay() { return *m_promptField; }
    // Shown while the input has the focus.
    const Quad& caret() const { return *m_caretMark; }

    // Typed characters, or pasted text, at the caret: characters outside the accepted set and
    // control characters (a line feed too, unless multiline) are dropped, and what exceeds the
    // limit is cut off.
    void insertText(std::string_view typed);
    void pressKey(EditKey key);

    bool hasFocus() const;
    void setFocus();
    void clearFocus();
    // The input that takes the keyboard now, or nullptr.
    static std::shared_ptr<TextInput> focusedInput();

    void dispose() override;

private:
    bool accepts(char32_t character) const;
    void replaceCharacters(std::vector<char32_t> characters, std::int32_t caret);
    void refreshDisplay();
    void placeCaret();
    void onTouch(const Event& event);
    void watchStageForOutsideTouches();

    std::string m_text;
    std::vector<char32_t> m_characters;
    std::int32_t m_caret = 0;
    std::string m_prompt;
    std::optional<std::string> m_restrict;
    std::vector<std::pair<char32_t, char32_t>> m_accepted;
    std::int32_t m_maxChars = 0;
    bool m_password = false;
    bool m_editable = true;
    bool m_multiline = false;
    std::shared_ptr<TextField> m_textField;
    std::shared_ptr<TextField> m_promptField;
    std::shared_ptr<Quad> m_caretMark;
    ScopedConnection m_stageWatch;
};

} // namespace platform
