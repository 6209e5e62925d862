/*
 * Turns the text of clip files into finished clips and finds them by name. The Loader first
 * indexes the poses and clips of all the files, then builds each one, and whatever it refers to,
 * on first request. The text of a clip is split into phrases, then into timed keys, then read as
 * poses that go to Clip::AddKey. Indexing must be complete before building starts, because a name
 * may lead to a later file.
 */
#include "platform/animation/ClipLibrary.h"

#include "platform/animation/AnimationFile.h"

#include <charconv>
#include <deque>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace dm {
namespace {

using namespace animation_file;
using Words = std::vector<std::string>;
// std::less<> lets a string_view be looked up without making a string of it.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

constexpr float kSpliceStep = 1.0F / 60; // seconds between the keys copied from a clip played inside another

// The whole word must be a finite number: "1.5x", "nan" and "inf" give nothing, so they count as
// words and not as the time of a key.
std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

float Number(std::string_view word) {
    if (const auto number = ToNumber(word)) return *number;
    throw AssetError(fmt::format("\"{}\" is not a number", word));
}

/// The words of each phrase; a "|" or the end of a line ends a phrase, and "#" starts a comment.
std::vector<Words> Phrases(const std::string& text) {
    std::vector<Words> phrases;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Without a "#", find returns npos and substr keeps the whole line.
        std::istringstream parts(line.substr(0, line.find('#')));
        for (std::string part; std::getline(parts, part, '|');) {
            std::istringstream words(part);
            Words phrase{std::istream_iterator<std::string>(words), {}};
            if (!phrase.empty()) phrases.push_back(std::move(phrase));
        }
    }
    return phrases;
}

struct KeyText {
    float seconds;
    std::vector<Words> phrases;
};

/// A phrase that begins with a number begins a key.
std::vector<KeyText> SplitKeys(const std::string& text) {
    std::vector<KeyText> keys;
    for (Words& phrase : Phrases(text)) {
        if (const auto seconds = ToNumber(phrase.front())) {
            // The first key may not be before 0. Two keys may share a time; Clip::AddKey then lets
            // the later one replace the channels they have in common.
            if (*seconds < (keys.empty() ? 0 : keys.back().seconds))
                throw AssetError(fmt::format("the key at {} is out of order", *seconds));
            keys.push_back({*seconds, {}});
            // Only the time goes; the rest of the phrase is the first phrase of the key.
            phrase.erase(phrase.begin());
        }
        if (keys.empty()) throw AssetError("a key must begin with its time");
        if (!phrase.empty()) keys.back().phrases.push_back(std::move(phrase));
    }
    return keys;
}

/// Builds poses and clips as they are asked for, so that they may refer to each other in any order.
class Loader {
public:
    ByName<Clip> Load(const std::vector<ClipLibrary::File>& files) {
        for (const auto& file : files) Within(file.path, [&] { Index(file); });
        // Poses that no clip uses are built as well, so a fault in one still stops the load.
        for (const auto& [name, source] : poseSources) NamedPose(name);
        for (const auto& [name, source] : clipSources) NamedClip(name);
        // This empties the loader, so it serves for one load.
        return std::move(clips);
    }

private:
    // The node belongs to a table in `documents`, which must outlive it.
    struct Source {
        std::string file;
        const toml::node* node;
    };

    void Index(const ClipLibrary::File& file) {
        const toml::table& document = documents.emplace_back(Parse(file.text));
        AllowOnly(document, {"poses", "clips"});
        IndexSection(TableAt(document, "poses"), file.path, poseSources);
        IndexSection(TableAt(document, "clips"), file.path, clipSources);
    }

    static void IndexSection(const toml::table& section, const std::string& file, ByName<Source>& sources) {
        for (const auto& [name, node] : section) {
            // Poses and clips are indexed apart, so a pose and a clip may share a name, but two
            // poses may not, even in different files.
            const auto [entry, isNew] = sources.emplace(name.str(), Source{file, &node});
            if (!isNew)
                throw AssetError(fmt::format("\"{}\" is already in {}", name.str(), entry->second.file));
        }
    }

    // Returns what is already built, or builds it now. A node that has begun but is not in `built`
    // is still being built further up the call stack: if pose a uses b and b uses a, the second
    // request for a throws instead of recursing without end. The reference stays good while more
    // entries are added, since a std::map does not move its elements.
    template <class T, class Builder>
    const T& Resolve(std::string_view kind, std::string_view name, const ByName<Source>& sources,
                     ByName<T>& built, Builder build) {
        if (const auto found = built.find(name); found != built.end()) return found->second;
        const auto source = sources.find(name);
        if (source == sources.end()) throw AssetError(fmt::format("unknown {} \"{}\"", kind, name));
        if (!begun.insert(source->second.node).second)
            throw AssetError(fmt::format("{} \"{}\" refers to itself", kind, name));
        const std::string place = fmt::format("{}: {} \"{}\"", source->second.file, kind, name);
        return built.emplace(name, Within(place, [&] { return build(source->second); })).first->second;
    }

    const PartialPose& NamedPose(std::string_view name) {
        return Resolve("pose", name, poseSources, poses, [&](const Source& source) {
            if (!source.node->is_string()) throw AssetError("expected text");
            // A named pose starts from the default pose, not from the key that uses it, so it is
            // the same wherever it is used.
            const PartialPose pose = ReadPose(Phrases(source.node->as_string()->get()), Pose{});
            return pose.Has(PoseChannel::Hips) ? WholePose(pose.pose) : pose;
        });
    }

    const Clip& NamedClip(std::string_view name) {
        return Resolve("clip", name, clipSources, clips, [&](const Source& source) {
            Clip clip = ReadClip(AsTable(*source.node));
            clip.name = name;
            clip.file = source.file;
            return clip;
        });
    }

    /// "name", "name@seconds" for a moment of a clip, and either after a "~" for its mirror image.
    PartialPose Reference(std::string_view word) {
        if (word.starts_with('~')) return Mirrored(Reference(word.substr(1)));
        const std::size_t at = word.find('@');
        if (at == std::string_view::npos) return NamedPose(word);
        return WholePose(NamedClip(word.substr(0, at)).Sample(Number(word.substr(at + 1))));
    }

    // Starts from the numbers of `previous` and applies the phrases in their order, so a key need
    // only state what changes.
    PartialPose ReadPose(const std::vector<Words>& phrases, const Pose& previous) {
        PartialPose result{previous};
        for (const Words& phrase : phrases) ReadPhrase(phrase, result);
        // Looks only at the first words of this key's own phrases: a bat that comes in through a
        // named pose does not close the hands here.
        const auto names = [&](std::string_view channel) {
            return std::ranges::any_of(phrases,
                                       [&](const Words& phrase) { return phrase.front() == channel; });
        };
        if (names("bat") && !names("handL")) result.Grip(kLeftSide);
        if (names("bat") && !names("handR")) result.Grip(kRightSide);
        return result;
    }

    void ReadPhrase(const Words& phrase, PartialPose& result) {
        // The order of these cases matters. "hold" is a single word and would otherwise be looked
        // up as a pose, and the "bat" after a hand would be refused as a number. "hold" turns on
        // every channel with the numbers reached so far, which at the start of a key are those of
        // the key before.
        if (phrase == Words{"hold"}) {
            result.channels.set();
        } else if (phrase == Words{"handL", "bat"} || phrase == Words{"handR", "bat"}) {
            result.Grip(phrase.front() == "handL" ? kLeftSide : kRightSide);
        } else if (phrase.size() == 1) {
            result.Merge(Reference(phrase.front()));
        } else {
            std::vector<float> numbers(phrase.size() - 1);
            std::transform(phrase.begin() + 1, phrase.end(), numbers.begin(), Number);
            result.Set(phrase.front(), numbers);
        }
    }

    Clip ReadClip(const toml::table& table) {
        AllowOnly(table, {"keys", "loop", "symmetric", "strides", "base", "events"});
        // Building the base may add other clips to `clips`, but the pointer stays good, as map
        // elements do not move.
        const Clip* base =
            table.contains("base") ? &NamedClip(Read<std::string>(table, "base", "")) : nullptr;
        Clip clip;
        clip.loops = table.contains("loop") || (base && base->loops);
        // For a loop this length is final. Otherwise ReadKeys extends it to the last key: a base
        // of 1.2 s with keys up to 1.5 gives 1.5, and with keys up to 0.8 it stays 1.2.
        clip.length = ReadAmount(table, "loop", base ? base->length : 0);
        clip.groundSpeed = ReadAmount(table, "strides", base ? base->groundSpeed : 0);
        const bool symmetric = Read(table, "symmetric", false);
        if (clip.loops && clip.length == 0) throw AssetError("a loop needs a length");
        if (symmetric && !clip.loops) throw AssetError("only a loop can be symmetric");

        ReadKeys(Read<std::string>(table, "keys", ""), symmetric, clip);
        // The clip's own keys must be in place first, because Inherit fills only empty tracks. The
        // events come last, when the length is settled.
        if (base) clip.Inherit(*base);
        clip.events = ReadEvents(table, clip.length);
        return clip;
    }

    void ReadKeys(const std::string& text, bool symmetric, Clip& clip) {
        const std::vector<KeyText> keys = SplitKeys(text);
        if (keys.empty()) throw AssetError("it has no keys");
        Pose previous;
        const auto add = [&](float seconds, const PartialPose& key) {
            // The end of a loop is the same moment as its start, so with a length of 0.8 a key at
            // 0.8 is refused.
            if (clip.loops && seconds >= clip.length) throw AssetError("it is not inside the loop");
            clip.length = std::max(clip.length, seconds);
            clip.AddKey(seconds, key);
            // The mirror image falls half a loop later and wraps round: with a length of 1, a key
            // at 0.7 is mirrored at 0.2.
            if (symmetric) clip.AddKey(std::fmod(seconds + clip.length / 2, clip.length), Mirrored(key));
            previous = key.pose;
        };
        for (const KeyText& key : keys) {
            Within(fmt::format("key at {}", key.seconds), [&] {
                // "play" must be the only phrase of its key.
                if (key.phrases.size() == 1 && key.phrases[0][0] == "play")
                    Splice(key, add);
                else
                    add(key.seconds, ReadPose(key.phrases, previous));
            });
        }
    }

    /// "play clip seconds [from]".
    template <class Adder>
    void Splice(const KeyText& key, Adder add) {
        // Copies a stretch of another clip as closely spaced whole poses. `add` is a copy, but it
        // refers to the variables of ReadKeys, so the next key carries on from the last pose
        // copied here.
        const Words& words = key.phrases.front();
        if (words.size() != 3 && words.size() != 4) throw AssetError("write: play clip seconds [from]");
        const bool mirror = words[1].starts_with('~');
        const Clip& source = NamedClip(words[1].substr(mirror ? 1 : 0));
        const float seconds = Number(words[2]);
        const float from = words.size() == 4 ? Number(words[3]) : 0;
        // This also keeps `steps` from being 0, by which the time is divided below.
        if (seconds <= 0) throw AssetError("it plays for no time");
        // Rounding up keeps the spacing within kSpliceStep while the last key falls at the very
        // end: 0.04 s makes 3 steps and so 4 keys, at 0, 0.0133, 0.0267 and 0.04.
        const int steps = static_cast<int>(std::ceil(seconds / kSpliceStep));
        for (int step = 0; step <= steps; ++step) {
            const float time = seconds * static_cast<float>(step) / static_cast<float>(steps);
            const Pose pose = source.Sample(from + time);
            add(key.seconds + time, WholePose(mirror ? Mirrored(pose) : pose));
        }
    }

    // A deque, because adding to its end leaves the earlier tables where they are, and each Source
    // points into one.
    std::deque<toml::table> documents;
    ByName<Source> poseSources;
    ByName<Source> clipSources;
    ByName<PartialPose> poses;
    ByName<Clip> clips;
    // Shared by poses and clips, so a circle that runs through both is caught too.
    std::set<const toml::node*> begun;
};

std::vector<ClipLibrary::File> ReadClipFiles() {
    std::vector<ClipLibrary::File> files;
    for (const std::string& path : ListAssets("animation/clips")) files.push_back({path, ReadAsset(path)});
    return files;
}

} // namespace

ClipLibrary::ClipLibrary(const std::vector<File>& files) : clips(Loader().Load(files)) {}

// If reading the files throws, nothing is kept and the next call tries again.
const ClipLibrary& ClipLibrary::Shared() {
    static const ClipLibrary kLibrary(ReadClipFiles());
    return kLibrary;
}

// The reference lasts as long as the library.
const Clip& ClipLibrary::Find(std::string_view name) const {
    const auto found = clips.find(name);
    if (found == clips.end()) throw AssetError(fmt::format("unknown clip \"{}\"", name));
    return found->second;
}

} // namespace dm
