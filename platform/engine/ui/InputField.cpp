// Text editing with a character limit counted in UTF-8 characters.
#include "engine/ui/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace {
bool IsContinuation(unsigned char c) {
    return (c & 0xC0u) == 0x80u;
}

// The byte length of the first `limit` characters.
std::size_t PrefixBytes(const std::string& s, int limit) {
    int chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
            if (chars == limit)
                return i;
            ++chars;
        }
    }
    return s.size();
}
} // namespace

void InputField::Set(std::string text, bool notify) {
    if (_characterLimit > 0)
        text.resize(PrefixBytes(text, _characterLimit));
    if (text == _text)
        return;
    _text = std::move(text);
    if (notify)
        onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || _focused)
        return;
    _focused = true;
    Runtime::Current().Get<UiSystem>().SetFocusedInput(this);
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    _focused = false;
    if (auto* ui = Runtime::Current().Find<UiSystem>(); ui && ui->FocusedInput() == this)
        ui->SetFocusedInput(nullptr);
    onEndEdit.Invoke(_text);
}

void InputField::Type(const std::string& typed) {
    if (!_focused || !IsInteractable() || typed.empty())
        return;
    SetText(_text + typed);
}

void InputField::Backspace() {
    if (!_focused || !IsInteractable() || _text.empty())
        return;
    std::size_t end = _text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(_text[end])))
        --end;
    SetText(_text.substr(0, end));
}

void InputField::OnPointerClick() {
    ActivateInputField();
}

void InputField::OnDisable() {
    // A field that goes away mid-edit ends its edit, so nobody waits for an end that never comes.
    DeactivateInputField();
}

} // namespace Engine
