// A parser for plain JSON text, as the program writes its documents: no
// comments, no trailing commas, only ASCII (everything else escaped). It
// builds the same values nlohmann's parser builds from such text (a number
// without sign, fraction or exponent is unsigned, a negative one signed, any
// other a double; a key that comes again keeps its first place and takes the
// last value), without searching an object's keys for every member. Text it
// does not take (other JSON, or no JSON at all) is left to nlohmann's parser,
// which reads comments and reports errors.
#include "model/Json.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kestrova {

namespace {

using Members = Json::object_t::Container;

constexpr int kMaxDepth = 256;

// Characters that end the plain run of a string: the quote, the escape,
// control characters and everything outside ASCII.
struct StringStops {
    bool stop[256];
    constexpr StringStops() : stop()
    {
        for (int c = 0; c < 256; ++c)
            stop[c] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
    }
};
constexpr StringStops kStops;

class PlainParser {
public:
    PlainParser(const char* begin, const char* end)
        : m_p(begin), m_end(end), m_sizeHint(kMaxDepth + 2, 0), m_lastKeys(kMaxDepth + 2)
    {
    }

    bool parse(Json& out)
    {
        skipSpace();
        if (!value(out, 0))
            return false;
        skipSpace();
        return m_p == m_end;
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    // Indented text has long runs of spaces after each line break: sixteen
    // bytes are looked at a time.
    void skipSpace()
    {
        while (m_p < m_end && isSpace(*m_p)) {
            ++m_p;
#if defined(__SSE2__)
            while (m_end - m_p >= 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_p));
                const unsigned spaces = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' '))));
                if (spaces != 0xFFFF) {
                    m_p += __builtin_ctz(~spaces);
                    break;
                }
                m_p += 16;
            }
#endif
        }
    }

    bool literal(const char* word, size_t length)
    {
        if (size_t(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0)
            return false;
        m_p += length;
        return true;
    }

    bool value(Json& out, int depth)
    {
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case '{':
            ++m_p;
            return object(out, depth + 1);
        case '[':
            ++m_p;
            return array(out, depth + 1);
        case '"': {
            ++m_p;
            std::string s;
            if (!string(s))
                return false;
            out = std::move(s);
            return true;
        }
        case 't':
            out = true;
            return literal("true", 4);
        case 'f':
            out = false;
            return literal("false", 5);
        case 'n':
            out = nullptr;
            return literal("null", 4);
        default:
            return number(out);
        }
    }

    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    bool hex4(unsigned& code)
    {
        if (m_end - m_p < 4)
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const int v = hexValue(m_p[i]);
            if (v < 0)
                return false;
            code = code << 4 | unsigned(v);
        }
        m_p += 4;
        return true;
    }

    static void appendUtf8(std::string& s, unsigned code)
    {
        if (code < 0x80) {
            s += char(code);
        } else if (code < 0x800) {
            s += char(0xC0 | (code >> 6));
            s += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            s += char(0xE0 | (code >> 12));
            s += char(0x80 | ((code >> 6) & 0x3F));
            s += char(0x80 | (code & 0x3F));
        } else {
            s += char(0xF0 | (code >> 18));
            s += char(0x80 | ((code >> 12) & 0x3F));
            s += char(0x80 | ((code >> 6) & 0x3F));
            s += char(0x80 | (code & 0x3F));
        }
    }

    // After the opening quote: the length of a string without escapes (m_p
    // left at its first character), or -1 when it has any (m_p unchanged).
    ptrdiff_t plainRun() const
    {
        const char* q = m_p;
#if defined(__SSE2__)
        // Sixteen bytes at a time: as signed bytes, everything outside ASCII
        // and every control character is below 20h.
        while (m_end - q >= 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
            const __m128i stops = _mm_or_si128(_mm_cmplt_epi8(v, _mm_set1_epi8(0x20)),
                                               _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                                            _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))));
            const unsigned mask = unsigned(_mm_movemask_epi8(stops));
            if (mask) {
                q += __builtin_ctz(mask);
                return *q == '"' ? q - m_p : -1;
            }
            q += 16;
        }
#endif
        while (q < m_end && !kStops.stop[uchar(*q)])
            ++q;
        return q < m_end && *q == '"' ? q - m_p : -1;
    }

    // After the opening quote; leaves m_p after the closing one.
    bool string(std::string& s)
    {
        const ptrdiff_t run = plainRun();
        if (run >= 0) {
            s.assign(m_p, size_t(run));
            m_p += run + 1;
            return true;
        }
        for (;;) {
            const char* run = m_p;
            while (m_p < m_end && !kStops.stop[uchar(*m_p)])
                ++m_p;
            s.append(run, size_t(m_p - run));
            if (m_p >= m_end)
                return false;
            const char c = *m_p++;
            if (c == '"')
                return true;
            if (c != '\\' || m_p >= m_end)
                return false; // a control character or a byte outside ASCII
            switch (*m_p++) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code))
                    return false;
                if (code >= 0xDC00 && code <= 0xDFFF)
                    return false; // a low surrogate on its own
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                        return false;
                    m_p += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(s, code);
                break;
            }
            default:
                return false;
            }
        }
    }

    bool number(Json& out)
    {
        const char* start = m_p;
        const char* q = m_p;
        const bool negative = q < m_end && *q == '-';
        if (negative)
            ++q;
        if (q >= m_end || *q < '0' || *q > '9')
            return false;
        if (*q == '0')
            ++q;
        else
            while (q < m_end && *q >= '0' && *q <= '9')
                ++q;
        bool integral = true;
        if (q < m_end && *q == '.') {
            integral = false;
            ++q;
            if (q >= m_end || *q < '0' || *q > '9')
                return false;
            while (q < m_end && *q >= '0' && *q <= '9')
                ++q;
        }
        if (q < m_end && (*q == 'e' || *q == 'E')) {
            integral = false;
            ++q;
            if (q < m_end && (*q == '+' || *q == '-'))
                ++q;
            if (q >= m_end || *q < '0' || *q > '9')
                return false;
            while (q < m_end && *q >= '0' && *q <= '9')
                ++q;
        }
        m_p = q;
        if (integral) {
            if (negative) {
                Json::number_integer_t v = 0;
                if (std::from_chars(start, q, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            } else {
                Json::number_unsigned_t v = 0;
                if (std::from_chars(start, q, v).ec == std::errc()) {
                    out = v;
                    return true;
                }
            }
            // Too large for a 64-bit integer: a double, as nlohmann reads it.
        }
        double d = 0;
        if (std::from_chars(start, q, d).ec != std::errc() || !std::isfinite(d))
            return false; // nlohmann reports the overflow
        out = d;
        return true;
    }

    bool array(Json& out, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        out = Json::array();
        Json::array_t& items = out.get_ref<Json::array_t&>();
        skipSpace();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        for (bool closed = false; !closed;) {
            skipSpace();
            items.emplace_back();
            if (!value(items.back(), depth) || !afterElement(']', closed))
                return false;
        }
        return true;
    }

    // After an element of an array or object: a comma (another element
    // follows) or the closing bracket (closed). False for anything else.
    bool afterElement(char close, bool& closed)
    {
        skipSpace();
        if (m_p >= m_end)
            return false;
        const char c = *m_p++;
        closed = c == close;
        return closed || c == ',';
    }

    bool object(Json& out, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        out = Json::object();
        Members& members = out.get_ref<Json::object_t&>();
        skipSpace();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        // Objects at one depth tend to have the same size (the zones of a
        // program): room for as many members as the last one had, so the
        // list does not grow member by member.
        members.reserve(m_sizeHint[size_t(depth)]);
        for (bool closed = false; !closed;) {
            skipSpace();
            if (m_p >= m_end || *m_p != '"')
                return false;
            ++m_p;
            const ptrdiff_t run = plainRun();
            if (run >= 0) {
                members.emplace_back(std::piecewise_construct, std::forward_as_tuple(m_p, size_t(run)),
                                     std::forward_as_tuple());
                m_p += run + 1;
            } else {
                std::string key;
                if (!string(key))
                    return false;
                members.emplace_back(std::move(key), Json());
            }
            skipSpace();
            if (m_p >= m_end || *m_p != ':')
                return false;
            ++m_p;
            skipSpace();
            // Deeper values go into their own lists: this one stays put.
            if (!value(members.back().second, depth) || !afterElement('}', closed))
                return false;
        }
        m_sizeHint[size_t(depth)] = members.size();
        if (!sameKeysAsLast(members, depth) && hasRepeatedKey(members)) {
            // A key that comes again keeps its first place and takes the last value.
            Json::object_t merged;
            for (auto& m : members)
                merged[m.first] = std::move(m.second);
            out = Json::object();
            out.get_ref<Json::object_t&>() = std::move(merged);
        }
        return true;
    }

    // Whether the object has exactly the keys, in the same order, of the
    // last object of its depth that had no key twice (the zones of a
    // program do); otherwise its keys become the ones compared next, once
    // checked.
    bool sameKeysAsLast(const Members& members, int depth)
    {
        std::vector<std::string>& last = m_lastKeys[size_t(depth)];
        if (last.size() == members.size()) {
            size_t i = 0;
            while (i < last.size() && last[i] == members[i].first)
                ++i;
            if (i == last.size())
                return true;
        }
        if (members.size() > 8 && !hasRepeatedKey(members)) {
            last.resize(members.size());
            for (size_t i = 0; i < members.size(); ++i)
                last[i] = members[i].first;
            return true;
        }
        return false;
    }

    static uint64_t keyHash(const std::string& key)
    {
        // The first and the last eight bytes (whole loads only: a short key
        // is gathered byte by byte).
        uint64_t head = 0, tail = 0;
        const size_t n = key.size();
        if (n >= 8) {
            std::memcpy(&head, key.data(), 8);
            std::memcpy(&tail, key.data() + n - 8, 8);
        } else {
            for (size_t i = 0; i < n; ++i)
                head |= uint64_t(uchar(key[i])) << (8 * i);
        }
        uint64_t h = (head ^ (tail * 0x9E3779B97F4A7C15ull) ^ n) * 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 31);
    }

    bool hasRepeatedKey(const Members& members)
    {
        const size_t n = members.size();
        if (n < 2)
            return false;
        if (n <= 8) {
            for (size_t i = 1; i < n; ++i)
                for (size_t j = 0; j < i; ++j)
                    if (members[i].first == members[j].first)
                        return true;
            return false;
        }
        int bits = 4;
        while ((size_t(1) << bits) < 2 * n)
            ++bits;
        m_slots.assign(size_t(1) << bits, 0);
        const size_t mask = (size_t(1) << bits) - 1;
        for (size_t i = 0; i < n; ++i) {
            for (size_t at = keyHash(members[i].first) >> (64 - bits);; at = (at + 1) & mask) {
                const uint32_t slot = m_slots[at];
                if (slot == 0) {
                    m_slots[at] = uint32_t(i + 1);
                    break;
                }
                if (members[slot - 1].first == members[i].first)
                    return true;
            }
        }
        return false;
    }

    const char* m_p;
    const char* m_end;
    std::vector<size_t> m_sizeHint;                 // members of the last object read at each depth
    std::vector<std::vector<std::string>> m_lastKeys; // keys of the last such object without repeats, per depth
    std::vector<uint32_t> m_slots;
};

} // namespace

bool parseJsonPlain(const char* begin, const char* end, Json& out)
{
    Json parsed;
    PlainParser parser(begin, end);
    if (!parser.parse(parsed))
        return false;
    out = std::move(parsed);
    return true;
}

} // namespace kestrova
