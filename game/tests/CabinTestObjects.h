// Small builders shared by the cabin tests: block assets, blocks with seats, a grid manager on a layout
// at the origin (one world unit per cell), and a scratch asset folder.
#pragma once

#include "Scripts/GridManager.h"
#include "Scripts/GridObject.h"
#include "Scripts/GridObjectDataSo.h"
#include "Scripts/SeatTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/world/GridLayout.h"

#include <glm/glm.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace CabinTest {

inline std::shared_ptr<GridObjectDataSo> BlockAsset(int id, Colors color, glm::ivec2 size,
                                                    std::string prefab = {}) {
    auto asset = std::make_shared<GridObjectDataSo>();
    asset->gridObjectData.Id = id;
    asset->gridObjectData.color = color;
    asset->gridObjectData.Size = size;
    if (!prefab.empty())
        asset->gridObjectData.ObjectPrefab = std::move(prefab);
    asset->SetSeatType(size.y > 1 ? SeatTypes::DoubleSeat : SeatTypes::SingleSeat);
    return asset;
}

// Fills a template root (or any object) as a block with one seat per column of its first row.
inline GridObject* BuildBlock(Engine::GameObject& root, std::shared_ptr<GridObjectDataSo> asset) {
    auto* block = root.AddComponent<GridObject>();
    const glm::ivec2 size = asset->ObjectSize();
    block->gridObjectData = std::move(asset);
    for (int column = 0; column < size.y; ++column) {
        Engine::GameObject* seatObject = Engine::GameObject::Create("Seat", true, &root.GetTransform());
        auto* seat = seatObject->AddComponent<SeatTrigger>();
        seat->positionOffset = {column, 0, 0};
        block->seats.emplace_back(seat);
    }
    return block;
}

inline GridObject* MakeBlock(std::shared_ptr<GridObjectDataSo> asset) {
    return BuildBlock(*Engine::GameObject::Create("Block"), std::move(asset));
}

inline void RegisterBlockTemplate(const std::string& name, std::shared_ptr<GridObjectDataSo> asset) {
    Engine::Templates::Register(name, [asset](Engine::GameObject& root) { BuildBlock(root, asset); });
}

struct Cabin {
    GridManager* manager = nullptr;
    Engine::GridLayout* layout = nullptr;
};

inline Cabin MakeCabin(int rows, int columns) {
    Engine::GameObject* object = Engine::GameObject::Create("Grid");
    Cabin cabin;
    cabin.layout = object->AddComponent<Engine::GridLayout>();
    cabin.manager = object->AddComponent<GridManager>();
    cabin.manager->grid = cabin.layout;
    cabin.manager->SetRows(rows);
    cabin.manager->SetColumns(columns);
    return cabin;
}

// A fresh folder under the temporary directory, removed with its content when the test ends.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("cabinora-game-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }
    void Write(std::string_view relative, std::string_view content) const {
        const std::filesystem::path file = _path / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

private:
    std::filesystem::path _path;
};

} // namespace CabinTest
