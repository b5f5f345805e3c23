// JSON text through the engine's codec. Any text either parses or raises JsonError, never anything
// else; a parsed document written out parses back to the same document and the same text; and a
// record read from it (every kind of member the codec knows) writes out, reads back and writes out
// again to the same text.
#include "fuzz/FuzzEnvironment.h"

#include "engine/data/Json.h"
#include "engine/data/JsonField.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

enum class Kind : std::int8_t { First = 0, Second = 1 };

struct Inner {
    std::string name;
    std::optional<std::vector<int>> values;
    static constexpr auto Fields =
        std::tuple{Engine::JsonField{"name", &Inner::name}, Engine::JsonField{"values", &Inner::values}};
};

struct Record {
    bool flag = false;
    int number = 0;
    std::int64_t big = 0;
    std::uint32_t count = 0;
    float ratio = 0.0f;
    double exact = 0.0;
    std::string text;
    std::optional<std::string> maybe;
    Kind kind = Kind::First;
    std::vector<Inner> items;
    std::map<std::string, bool> switches;
    Engine::OrderedJson free;
    static constexpr auto Fields = std::tuple{
        Engine::JsonField{"flag", &Record::flag},         Engine::JsonField{"number", &Record::number},
        Engine::JsonField{"big", &Record::big},           Engine::JsonField{"count", &Record::count},
        Engine::JsonField{"ratio", &Record::ratio},       Engine::JsonField{"exact", &Record::exact},
        Engine::JsonField{"text", &Record::text},         Engine::JsonField{"maybe", &Record::maybe},
        Engine::JsonField{"kind", &Record::kind},         Engine::JsonField{"items", &Record::items},
        Engine::JsonField{"switches", &Record::switches}, Engine::JsonField{"free", &Record::free}};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzEnvironment::Get().BeginInput();
    const std::string_view text = FuzzEnvironment::Text(data, size);
    Engine::OrderedJson document;
    try {
        document = Engine::Json::Parse(text);
    } catch (const Engine::JsonError&) {
        return 0;
    }
    const std::string written = Engine::Json::Dump(document);
    // Written numbers can be longer than typed ones ("1e9" comes back as "1000000000.0"), so text near
    // the size limit may write out beyond it; that text is not read again.
    if (written.size() > Engine::Json::MaxTextBytes)
        return 0;
    const Engine::OrderedJson reread = Engine::Json::Parse(written);
    FuzzEnvironment::Require(reread == document, "a written document parses back to another one");
    FuzzEnvironment::Require(Engine::Json::Dump(reread) == written, "writing a document twice differs");
    (void)Engine::Json::Dump(document, true);

    Engine::JsonResult<Record> record = Engine::Json::TryFromJson<Record>(document);
    if (!record)
        return 0;
    const std::string once = Engine::Json::ToText(record.Value());
    if (once.size() > Engine::Json::MaxTextBytes)
        return 0;
    Engine::JsonResult<Record> again = Engine::Json::TryFromText<Record>(once);
    FuzzEnvironment::Require(static_cast<bool>(again), "a written record does not read back");
    FuzzEnvironment::Require(Engine::Json::ToText(again.Value()) == once, "a record's round trip changes it");
    return 0;
}
