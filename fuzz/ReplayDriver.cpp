// The fuzz targets' main() when they are built without libFuzzer: every file of the corpus folders
// given, in name order, then a seeded run of mutations of them. The same seed gives the same inputs on
// every machine, so the suite checks the targets in a fixed number of runs, not for a length of time.
//
//     fuzz_TARGET [--mutations N] [--seed S] [--max-len BYTES] FOLDER|FILE...
//
// A broken property aborts inside the target; the driver then names the input it was running.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <csignal>

// Collects files from the command line, loads each into a corpus and hands it to the linked
// target, then feeds the target altered copies made from that same corpus. Before every call main
// stores a label and a pointer to the bytes in two globals, which the signal handler reads if the
// target aborts or faults. The target's return value is ignored, so the closing message means only
// that each call came back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak, so a target without this function still links; its address is then null, which main tests
// before calling.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::string g_current = "(none)";
// Borrowed, not owned: it points into the corpus or at the current mutation, and is null until the
// first input is about to run.
const std::vector<std::uint8_t>* g_input = nullptr;

// Names the input and keeps its bytes beside the working folder, for a run of the target on it alone.
void NameTheInput(int signal) {
    std::fprintf(stderr, "fuzz replay: signal %d while running %s\n", signal, g_current.c_str());
    if (g_input) {
        const char* kept = "fuzz-replay-failure.bin";
        if (std::FILE* out = std::fopen(kept, "wb")) {
            std::fwrite(g_input->data(), 1, g_input->size(), out);
            std::fclose(out);
            std::fprintf(stderr, "fuzz replay: the input is kept in %s\n", kept);
        }
    }
    // Restoring the default action before raising keeps this handler from running again and lets
    // the process end by the signal itself, so its parent sees a crash, not a normal exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

Bytes ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Tokens worth dropping into text: JSON structure, keywords, and numbers at the edges of their types.
constexpr std::array<std::string_view, 26> kTokens{
    "{",          "}",           "[",           "]",          "\"",
    ":",          ",",           "null",        "true",       "false",
    "-",          "0",           "-1",          "1e400",      "-0.0",
    "2147483648", "-2147483649", "99999999999", "4294967296", "1e-400",
    "\\u0000",    "\\uD800",     "65536",       "2e9",        "9223372036854775808",
    "\xff\xfe"};

// All choices draw on one generator, so the order of draws is part of the result: adding, removing
// or moving one changes the mutations that follow for the same seed.
class Mutator {
public:
    Mutator(std::uint64_t seed, std::size_t maxLength) : _random(seed), _maxLength(maxLength) {}

    Bytes Mutate(const std::vector<Bytes>& corpus) {
        Bytes input = corpus.empty() ? Bytes{} : corpus[Below(corpus.size())];
        const std::size_t steps = 1 + Below(5);
        for (std::size_t i = 0; i < steps; ++i)
            Step(input, corpus);
        if (input.size() > _maxLength)
            input.resize(_maxLength);
        return input;
    }

private:
    // A plain remainder, because the standard fixes this generator's sequence but leaves the
    // algorithm of its distributions to each library. Zero is answered without a draw, which
    // avoids a division by zero.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(_random() % n); }

    void Step(Bytes& input, const std::vector<Bytes>& corpus) {
        // Ranges from 0 to the size inclusive, so an insertion can also append.
        const std::size_t at = Below(input.size() + 1);
        switch (Below(7)) {
        case 0: // flip a bit
            if (!input.empty())
                input[Below(input.size())] ^= static_cast<std::uint8_t>(1u << Below(8));
            break;
        case 1: { // an edge byte
            constexpr std::array<std::uint8_t, 8> edges{0x00, 0xff, 0x7f, 0x80, '0', '9', '"', '\\'};
            if (!input.empty())
                input[Below(input.size())] = edges[Below(edges.size())];
            break;
        }
        case 2: { // a token
            const std::string_view token = kTokens[Below(kTokens.size())];
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
            break;
        }
        case 3: { // erase a run
            // Clipped to the bytes after the position: with 10 bytes, position 8 and a drawn
            // length of 5, two are erased; at position 10, none.
            const std::size_t length = std::min(input.size() - std::min(at, input.size()), 1 + Below(16));
            input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                        input.begin() + static_cast<std::ptrdiff_t>(at + length));
            break;
        }
        case 4: { // repeat a run
            if (input.empty())
                break;
            const std::size_t from = Below(input.size());
            const std::size_t length = std::min(input.size() - from, 1 + Below(64));
            // Copied out first, because a vector may not insert a range of its own elements into
            // itself.
            const Bytes run(input.begin() + static_cast<std::ptrdiff_t>(from),
                            input.begin() + static_cast<std::ptrdiff_t>(from + length));
            input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
            break;
        }
        case 5: { // splice another input's tail
            if (corpus.empty())
                break;
            const Bytes& other = corpus[Below(corpus.size())];
            const std::size_t from = Below(other.size() + 1);
            // Cutting "abcdef" at 2 and taking "wxyz" from 3 gives "abz".
            input.resize(at);
            input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
            break;
        }
        default: { // a random byte
            if (!input.empty())
                input[Below(input.size())] = static_cast<std::uint8_t>(_random());
            break;
        }
        }
    }

    std::mt19937_64 _random;
    std::size_t _maxLength;
};

int Usage() {
    std::fprintf(stderr, "usage: fuzz_TARGET [--mutations N] [--seed S] [--max-len BYTES] FOLDER|FILE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    long mutations = 0;
    std::uint64_t seed = 1;
    std::size_t maxLength = 0;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Consumes the next argument by advancing i, and accepts it only if parsing reaches its
        // end: "25" stores 25, "25x" leads to the usage text.
        auto number = [&](auto& out) {
            if (i + 1 >= argc)
                return false;
            char* end = nullptr;
            const unsigned long long value = std::strtoull(argv[++i], &end, 10);
            out = static_cast<std::remove_reference_t<decltype(out)>>(value);
            return end && *end == '\0';
        };
        if (arg == "--mutations" || arg == "--seed" || arg == "--max-len") {
            const bool ok = arg == "--mutations" ? number(mutations)
                            : arg == "--seed"    ? number(seed)
                                                 : number(maxLength);
            if (!ok)
                return Usage();
        } else if (fs::is_directory(arg)) {
            for (const auto& entry : fs::directory_iterator(arg))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        } else if (fs::is_regular_file(arg)) {
            files.emplace_back(arg);
        } else {
            std::fprintf(stderr, "fuzz replay: no file or folder %s\n", argv[i]);
            return Usage();
        }
    }
    if (files.empty())
        return Usage();
    // Folder iteration has no specified order and the mutator picks files by index, so unsorted
    // files could give other inputs for the same seed.
    std::sort(files.begin(), files.end());
    std::signal(SIGABRT, NameTheInput);
    std::signal(SIGSEGV, NameTheInput);

    std::vector<Bytes> corpus;
    for (const fs::path& file : files) {
        corpus.push_back(ReadAll(file));
        maxLength = std::max(maxLength, corpus.back().size());
        g_current = file.string();
        g_input = &corpus.back();
        LLVMFuzzerTestOneInput(corpus.back().data(), corpus.back().size());
    }
    // The cap is the largest of the option, the longest corpus file and 4096: files of at most 300
    // bytes and no option give 4096, a 10000-byte file gives 10000.
    Mutator mutator(seed, std::max<std::size_t>(maxLength, 4096));
    for (long n = 0; n < mutations; ++n) {
        const Bytes input = mutator.Mutate(corpus);
        // Mutation 7 depends on the draws of the seven before it, so repeating it takes the same
        // seed, corpus and length cap, and at least 8 mutations.
        g_current = "mutation " + std::to_string(n) + " of seed " + std::to_string(seed);
        g_input = &input;
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("fuzz replay: %zu corpus inputs and %ld mutations (seed %llu) passed\n", corpus.size(),
                mutations, static_cast<unsigned long long>(seed));
    return 0;
}
