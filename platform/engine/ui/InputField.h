// InputField: an editable line of text. onValueChanged runs for every real change of the text (typing,
// deleting, or code setting it); onEndEdit runs with the final text when editing ends (submit, or the
// pointer clicking elsewhere). The character limit (0 = none) counts characters, not bytes, and applies
// to typed and to set text alike. A click on an interactable field starts editing; typing reaches the
// field being edited through the UI system.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace Engine {

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    [[nodiscard]] int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }

    [[nodiscard]] bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends editing, running onEndEdit when the field was being edited.
    void DeactivateInputField();

    // Keyboard input while focused: text typed (UTF-8), one character removed from the end.
    void Type(const std::string& typed);
    void Backspace();

    [[nodiscard]] bool TakesClicks() const override { return true; }
    void OnPointerClick() override;

protected:
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);

    std::string _text;
    int _characterLimit = 0;
    bool _focused = false;
};

} // namespace Engine
