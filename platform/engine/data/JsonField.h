// One member of a JSON record: its name in the document and the data member it maps to. A record lists
// its fields once, in the order they are written:
//
//     struct LevelInfo {
//         int Id = 0;
//         std::vector<int> Passengers;
//         static constexpr auto Fields = std::tuple{Engine::JsonField{"Id", &LevelInfo::Id},
//                                                   Engine::JsonField{"Passengers", &LevelInfo::Passengers}};
//     };
#pragma once

namespace Engine {

template <class Record, class Member> struct JsonField {
    const char* name;
    Member Record::*member;
};

template <class Record, class Member> JsonField(const char*, Member Record::*) -> JsonField<Record, Member>;

} // namespace Engine
