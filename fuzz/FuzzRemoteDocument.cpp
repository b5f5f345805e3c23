// The remote document as the stand-in reads it from disk, fetched and activated by the game's own
// remote-configuration component, its "Game_Data" parameter read into the game's record and handed to
// the game's listeners (the economy switch, the in-game interstitial timer). Whatever the document
// holds, the component ends up with exactly the record the parameter reads as, or keeps the one it had.
#include "fuzz/FuzzEnvironment.h"

#include "game/scripts/ads/CabinoraGameData.h"
#include "game/scripts/ads/CabinoraInGameInterstitials.h"
#include "game/scripts/ads/CabinoraRemoteConfig.h"
#include "game/scripts/level_flow/CabinoraGameController.h"
#include "services/remoteconfig/RemoteConfigService.h"

#include "engine/core/GameObject.h"
#include "engine/data/Json.h"

#include <cstdint>
#include <optional>
#include <string>

namespace {

using Services::RemoteConfig::RemoteConfigService;

struct Listeners {
    CabinoraRemoteConfig* config = nullptr;
};

Listeners& Scene() {
    static Listeners listeners = [] {
        Listeners made;
        Engine::GameObject* root = Engine::GameObject::Create("Remote");
        made.config = root->AddComponent<CabinoraRemoteConfig>();
        root->AddComponent<CabinoraInGameInterstitials>();
        (void)CabinoraGameController::Instance();
        return made;
    }();
    return listeners;
}

// What the document's "Game_Data" reads as, as the service keeps it: a string member as it is, any
// other member as its compact JSON text; nothing when the document or the parameter does not read.
std::optional<CabinoraGameData> Expected(std::string_view text) {
    Engine::OrderedJson document;
    try {
        document = Engine::Json::Parse(text);
    } catch (const Engine::JsonError&) {
        return std::nullopt;
    }
    if (!document.is_object() || !document.contains("Game_Data"))
        return std::nullopt;
    const Engine::OrderedJson& value = document["Game_Data"];
    const std::string parameter = value.is_string() ? value.get<std::string>() : Engine::Json::Dump(value);
    auto record = Engine::Json::TryFromText<CabinoraGameData>(parameter);
    if (!record)
        return std::nullopt;
    return record.Value();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnvironment& environment = FuzzEnvironment::Get();
    Engine::Runtime& runtime = environment.Runtime();
    Listeners& scene = Scene();
    environment.BeginInput();
    const std::string_view text = FuzzEnvironment::Text(data, size);
    const std::filesystem::path file = environment.Scratch() / "remote_config.json";
    FuzzEnvironment::WriteFile(file, text);

    RemoteConfigService& service = RemoteConfigService::Current();
    service.SetDocumentFile(file);
    service.SetFetchLatency(0.0);
    scene.config->gameData = CabinoraGameData{};
    const std::string before = Engine::Json::ToText(scene.config->gameData);
    const std::optional<CabinoraGameData> expected = Expected(text);

    KvFirebaseRemoteEvent<CabinoraGameData>::FetchData();
    // The fetch completes on the next frame, the activation on the one after.
    runtime.StepFrames(4);
    const std::string after = Engine::Json::ToText(scene.config->gameData);
    FuzzEnvironment::Require(after == (expected ? Engine::Json::ToText(*expected) : before),
                             "the component's record is not what the document's parameter reads as");
    return 0;
}
