// KvTutorialEventType: the requests a tutorial manager answers.
#pragma once

#include <array>
#include <string_view>
#include <utility>

// KvTutorialManagerBase switches over these values and throws on others, so a new kind needs a
// case there as well as an entry below.
enum class KvTutorialEventType { StartTutorial = 0, Next = 1, Previous = 2, EndTutorial = 3 };

// The unnamed parameter only selects the overload; its value is not read.
constexpr auto EnumEntries(KvTutorialEventType) {
    using P = std::pair<KvTutorialEventType, std::string_view>;
    return std::array{P{KvTutorialEventType::StartTutorial, "StartTutorial"},
                      P{KvTutorialEventType::Next, "Next"}, P{KvTutorialEventType::Previous, "Previous"},
                      P{KvTutorialEventType::EndTutorial, "EndTutorial"}};
}
