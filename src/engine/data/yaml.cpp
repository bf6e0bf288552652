/*
 * Builds one Value tree from YAML text by pulling libyaml's events and descending through them.
 * `event` is the one current event, which Next frees and replaces. ReadValue expects it to be the
 * first event of a value and leaves it at the last, so whoever wants another value calls Next
 * first. Finished anchored values are copied into `anchors`, and `valueCount` limits the whole
 * tree, aliases included.
 */
#include "engine/data/yaml.h"

#include <fstream>
#include <map>
#include <sstream>

#include <yaml.h>

namespace {
/// Turns libyaml's stream of events into a Value.
class YamlReader {
public:
    YamlReader(std::string_view text, Location start) : start(start) {
        yaml_parser_initialize(&parser);
        // An empty view may hold a null pointer, which libyaml does not accept. The parser reads
        // the text in place, so the text must outlive the reader.
        const char* characters = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(characters), text.size());
    }
    // A copy would free the parser's buffers a second time.
    YamlReader(const YamlReader&) = delete;
    ~YamlReader() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    Value ReadDocument() {
        Next();
        // The first Next took the stream's start. If its end follows at once, there is no
        // document, as in an empty file, and the result is null.
        if (Next() == YAML_STREAM_END_EVENT) return Placed(Value());
        Next();
        Value document = ReadValue(0);
        // Takes the document's end. Anything but the stream's end after that is a second document.
        Next();
        if (Next() != YAML_STREAM_END_EVENT) throw ContentError(Here(), "a file holds one document");
        return document;
    }

private:
    static constexpr int DeepestNesting = 64;
    static constexpr size_t MostValues = 2'000'000;

    struct Anchor {
        Value value;
        size_t size;
    };

    Location At(yaml_mark_t mark) const { return {start.file, start.line + static_cast<int32_t>(mark.line)}; }
    Location Here() const { return At(event.start_mark); }
    Value Placed(Value value) const {
        value.where = Here();
        return value;
    }

    yaml_event_type_t Next() {
        // Frees the strings of the old event, so whatever is still needed must have been copied.
        // The first call meets a zeroed event and has nothing to free.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            throw ContentError(At(parser.problem_mark),
                               std::string("broken YAML: ") + (parser.problem ? parser.problem : ""));
        }
        return event.type;
    }

    std::string AnchorName() const {
        const yaml_char_t* name = event.type == YAML_SCALAR_EVENT           ? event.data.scalar.anchor
                                  : event.type == YAML_ALIAS_EVENT          ? event.data.alias.anchor
                                  : event.type == YAML_SEQUENCE_START_EVENT ? event.data.sequence_start.anchor
                                                                            : event.data.mapping_start.anchor;
        return name ? reinterpret_cast<const char*>(name) : "";
    }

    Value ReadValue(int depth) {
        // The depth limit protects the stack, as each level of nesting is a recursive call.
        if (depth > DeepestNesting || ++valueCount > MostValues)
            throw ContentError(Here(), "nested too deeply or too large");
        // Copied now, because reading a list or map replaces the event that owns the name.
        const std::string anchor = AnchorName();
        if (event.type == YAML_ALIAS_EVENT) return ReadAlias(anchor);

        // Taken after this value was counted, so the size covers just what is nested in it. For
        // `&a [1, 2]` it is 2, and each alias costs 3: one in ReadValue and two in ReadAlias.
        const size_t countBefore = valueCount;
        Value value = event.type == YAML_SCALAR_EVENT           ? ReadScalar()
                      : event.type == YAML_SEQUENCE_START_EVENT ? ReadList(depth)
                                                                : ReadMap(depth);
        // Stored once the value is complete, so it cannot contain itself. A later anchor of the
        // same name replaces this one.
        if (!anchor.empty()) anchors.insert_or_assign(anchor, Anchor{value, valueCount - countBefore});
        return value;
    }

    Value ReadAlias(const std::string& name) {
        const auto found = anchors.find(name);
        if (found == anchors.end()) throw ContentError(Here(), "no anchor named " + name);
        // Aliases of aliases multiply, so a short text could grow enormous. The sum is held
        // against the limit at the next ReadValue.
        valueCount += found->second.size;
        return found->second.value;
    }

    Value ReadScalar() const {
        const std::string_view text(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        const bool plain = event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        // A plain null is null, but a quoted "null" is text. Plain 12 and true become text too,
        // and are parsed when somebody asks for them.
        return Placed(plain && (text.empty() || text == "~" || text == "null") ? Value() : Value(text));
    }

    Value ReadList(int depth) {
        Value list = Placed(Value::List());
        while (Next() != YAML_SEQUENCE_END_EVENT) list.Append(ReadValue(depth + 1));
        return list;
    }

    Value ReadMap(int depth) {
        Value map = Placed(Value::Map());
        while (Next() != YAML_MAPPING_END_EVENT) {
            const Value key = ReadValue(depth + 1);
            // Set would silently replace the first member, so a repeated key is an error. A list
            // or map as key already throws in AsText.
            if (map.Find(key.AsText())) key.Fail(key.ToText() + " stands twice in one map");
            Next();
            // A block starts on the line after its key, and a reader looks for the key.
            map.Set(key.AsText(), ReadValue(depth + 1)).where = key.where;
        }
        return map;
    }

    Location start;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Anchor> anchors;
    size_t valueCount = 0;
};
}  // namespace

Value ReadYaml(std::string_view text, Location start) { return YamlReader(text, start).ReadDocument(); }

Value ReadYamlFile(const std::filesystem::path& file) {
    const Location start = Location::In(file.string());
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(start, "cannot be opened");
    std::ostringstream text;
    // An empty file only sets the fail bit of `text`; its view is then empty and reads as null.
    text << stream.rdbuf();
    return ReadYaml(text.view(), start);
}
