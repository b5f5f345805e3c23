// An asynchronous step of the store's review flow. It is an engine AsyncOperation, so a routine can
// `co_await *operation` (keep the shared pointer alive meanwhile); once done it holds its error code and,
// for a flow request, the review information.
#pragma once

#include "engine/core/AsyncOperation.h"
#include "engine/util/EnumNames.h"

#include <optional>
#include <type_traits>
#include <variant>

namespace Services::Review {

enum class ReviewErrorCode {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    PlayStoreNotFound = 3
};

constexpr auto EnumEntries(ReviewErrorCode) {
    return std::array{
        std::pair{ReviewErrorCode::NoError, std::string_view{"NoError"}},
        std::pair{ReviewErrorCode::ErrorRequestingFlow, std::string_view{"ErrorRequestingFlow"}},
        std::pair{ReviewErrorCode::ErrorLaunchingFlow, std::string_view{"ErrorLaunchingFlow"}},
        std::pair{ReviewErrorCode::PlayStoreNotFound, std::string_view{"PlayStoreNotFound"}}};
}

// What a successful flow request hands to the launch.
struct ReviewInfo {
    int id = 0;
};

template <class T> class ReviewOperation final : public Engine::AsyncOperation {
public:
    using Result = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // Meaningful once IsDone().
    [[nodiscard]] ReviewErrorCode Error() const { return _error; }
    // The review information of a successful request; nothing otherwise.
    [[nodiscard]] const std::optional<Result>& GetResult() const requires(!std::is_void_v<T>) {
        return _result;
    }

    // The stand-in's side: records the outcome, then marks the operation done.
    void Finish(ReviewErrorCode error) {
        _error = error;
        MarkDone();
    }
    void Finish(ReviewErrorCode error, Result result) requires(!std::is_void_v<T>) {
        _result = std::move(result);
        Finish(error);
    }

private:
    ReviewErrorCode _error = ReviewErrorCode::NoError;
    std::optional<Result> _result;
};

} // namespace Services::Review
