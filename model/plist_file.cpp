/*
 * Connects libplist to the program's own PlistValue tree and to the flat TextDict. Reading goes
 * through readBoundedFile and parseRoot, which check size and structure limits before libplist
 * parses binary or XML, and which require a dictionary at the root. treeOf and nodeText then turn
 * unsigned integers into integers and strings, reals and booleans into text, and drop any other
 * node kind. Writing goes the other way through nodeOf or toXmlPlist, replacing characters XML
 * cannot hold, and hands the XML to a FileWriter. The dict* helpers read numbers out of TextDict
 * text, giving zero when they cannot.
 */
#include "model/plist_file.h"

#include <plist/plist.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "base/log.h"
#include "model/limits.h"
#include "model/plist_guard.h"
#include "model/utf8.h"

namespace velt {
namespace {

// Lets unique_ptr release a libplist node with plist_free.
struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistFree>;

// Converts a scalar node to text: strings as they are, unsigned integers as signed decimal, reals
// with six decimals, and booleans as "1" or "0". Any other kind gives false.
bool nodeText(plist_t node, std::string& text) {
  switch (plist_get_node_type(node)) {
    case PLIST_STRING: {
      uint64_t length = 0;
      const char* chars = plist_get_string_ptr(node, &length);
      // A null string pointer gives empty text.
      text.assign(chars ? chars : "", chars ? length : 0);
      return true;
    }
    case PLIST_UINT: {
      uint64_t value = 0;
      plist_get_uint_val(node, &value);
      // The cast reads the 64 bits as signed, so 2^64-1 prints as "-1".
      text = std::to_string(static_cast<int64_t>(value));
      return true;
    }
    case PLIST_REAL: {
      double value = 0;
      plist_get_real_val(node, &value);
      text = realText(value);
      return true;
    }
    case PLIST_BOOLEAN: {
      uint8_t value = 0;
      plist_get_bool_val(node, &value);
      text.assign(1, value ? '1' : '0');
      return true;
    }
    default:
      return false;
  }
}

// Whether `text` at `at` starts a character XML 1.0 may hold; `length` is its size.
bool xmlCharAt(std::string_view text, size_t at, size_t& length) {
  uint32_t code = 0;
  length = utf8SequenceAt(text, at, code);
  if (length == 0) return false;
  // Control characters below 0x20 are refused except tab, newline and carriage return; U+FFFE and
  // U+FFFF are refused too.
  if (code < 0x20) return code == '\t' || code == '\n' || code == '\r';
  return code != 0xFFFE && code != 0xFFFF;
}

// Each refused character or undecodable byte becomes U+FFFD (EF BF BD in UTF-8), so "a\x01b"
// becomes "a", U+FFFD, "b".
std::string xmlSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    const bool allowed = xmlCharAt(text, at, length);
    safe.append(allowed ? text.substr(at, length) : "\xEF\xBF\xBD");
    // A length of 0 means no valid sequence starts here; stepping one byte keeps the loop moving.
    at += length == 0 ? 1 : length;
  }
  return safe;
}

// The root of a property list within the limits, or nullptr with the reason.
PlistPtr parseRoot(std::string_view bytes, FileReadError& error) {
  // The size is checked first, before any other limit or any parsing.
  if (bytes.size() > kMaxPlistBytes) {
    error = {FileProblem::kTooLarge, "file too large"};
    return nullptr;
  }
  const auto length = static_cast<uint32_t>(bytes.size());
  plist_t root = nullptr;
  // The matching limit guard runs on the raw bytes before libplist parses them.
  if (plist_is_binary(bytes.data(), length)) {
    if (!binaryPlistWithinLimits(bytes, error)) return nullptr;
    plist_from_bin(bytes.data(), length, &root);
  } else {
    if (!xmlPlistWithinLimits(bytes, error)) return nullptr;
    plist_from_xml(bytes.data(), length, &root);
  }
  // Ownership is taken before the checks, so a root that is not a dictionary is freed as well.
  PlistPtr owner(root);
  if (root == nullptr) {
    error = {FileProblem::kCorrupt, "not a property list"};
    return nullptr;
  }
  if (plist_get_node_type(root) != PLIST_DICT) {
    error = {FileProblem::kCorrupt, "not a dictionary"};
    return nullptr;
  }
  return owner;
}

// The guard has bounded the depth, so the recursion is bounded too.
bool treeOf(plist_t node, PlistValue& value) {
  // Unsigned integers become kInteger values. Arrays and dictionaries keep only the children that
  // convert, so an unsupported node inside them is dropped without error. Other scalars go through
  // nodeText, and only that path can return false.
  switch (plist_get_node_type(node)) {
    case PLIST_UINT: {
      uint64_t number = 0;
      plist_get_uint_val(node, &number);
      value = PlistValue::ofInteger(static_cast<int64_t>(number));
      return true;
    }
    case PLIST_ARRAY: {
      value = PlistValue{};
      value.kind = PlistValue::Kind::kArray;
      for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
        PlistValue item;
        if (treeOf(plist_array_get_item(node, i), item)) value.items.push_back(std::move(item));
      }
      return true;
    }
    case PLIST_DICT: {
      value = PlistValue{};
      value.kind = PlistValue::Kind::kDict;
      plist_dict_iter iter = nullptr;
      plist_dict_new_iter(node, &iter);
      for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        // A null key means the iteration is over.
        if (key == nullptr) break;
        PlistValue entry;
        if (item != nullptr && treeOf(item, entry))
          value.entries.emplace_back(key, std::move(entry));
        // libplist allocates the key and the iterator with malloc, so they are released with free.
        free(key);
      }
      free(iter);
      return true;
    }
    default: {
      std::string text;
      if (!nodeText(node, text)) return false;
      value = PlistValue::ofText(std::move(text));
      return true;
    }
  }
}

// Integers are cast back to unsigned, the reverse of treeOf. kText falls through to the string
// after the switch. Keys and strings pass through xmlSafe.
plist_t nodeOf(const PlistValue& value) {
  switch (value.kind) {
    case PlistValue::Kind::kInteger:
      return plist_new_uint(static_cast<uint64_t>(value.integer));
    case PlistValue::Kind::kArray: {
      plist_t array = plist_new_array();
      // The array takes ownership of each appended child, so only the root needs freeing.
      for (const PlistValue& item : value.items) plist_array_append_item(array, nodeOf(item));
      return array;
    }
    case PlistValue::Kind::kDict: {
      plist_t dict = plist_new_dict();
      for (const auto& [key, item] : value.entries)
        plist_dict_set_item(dict, xmlSafe(key).c_str(), nodeOf(item));
      return dict;
    }
    case PlistValue::Kind::kText:
      break;
  }
  return plist_new_string(xmlSafe(value.text).c_str());
}

std::string xmlOf(plist_t root) {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root, &xml, &length);
  // A null result from libplist gives an empty string.
  std::string text(xml ? xml : "", xml ? length : 0);
  plist_to_xml_free(xml);
  return text;
}

}  // namespace

PlistValue PlistValue::ofText(std::string text) {
  PlistValue value;
  value.text = std::move(text);
  return value;
}

PlistValue PlistValue::ofInteger(int64_t number) {
  PlistValue value;
  value.kind = Kind::kInteger;
  value.integer = number;
  return value;
}

// A linear search; with repeated keys the first one wins.
const PlistValue* PlistValue::find(std::string_view key) const {
  for (const auto& [name, value] : entries)
    if (name == key) return &value;
  return nullptr;
}

bool parsePlistTree(std::string_view bytes, PlistValue& root, FileReadError& error) {
  PlistPtr node = parseRoot(bytes, error);
  if (!node) return false;
  PlistValue tree;
  // The root was checked to be a dictionary, so treeOf's result needs no check; `root` is replaced
  // only on success.
  treeOf(node.get(), tree);
  root = std::move(tree);
  return true;
}

bool readPlistTree(const std::string& path, PlistValue& root, FileReadError& error) {
  const std::optional<std::string> bytes = readBoundedFile(path, kMaxPlistBytes, error);
  const bool ok = bytes && parsePlistTree(*bytes, root, error);
  // A missing file is not logged here, while readTextDict logs every failure.
  if (!ok && error.problem != FileProblem::kMissing)
    logf("cannot read %s: %s", path.c_str(), error.reason.c_str());
  return ok;
}

bool writeXmlPlistTree(const std::string& path, const PlistValue& root, FileWriter& writer,
                       std::string& error) {
  // The node tree is freed once the write returns, whether or not it succeeded.
  PlistPtr node(nodeOf(root));
  return writer.replaceFile(path, xmlOf(node.get()), error);
}

bool parseTextDict(std::string_view bytes, TextDict& dict, std::string& error) {
  FileReadError readError;
  const bool parsed = parseTextDict(bytes, dict, readError);
  // This overload keeps only the reason, not the kind of problem.
  if (!parsed) error = std::move(readError.reason);
  return parsed;
}

// Reads only the top-level entries as text; nested arrays and dictionaries are skipped because
// nodeText refuses them.
bool parseTextDict(std::string_view bytes, TextDict& dict, FileReadError& error) {
  PlistPtr owner = parseRoot(bytes, error);
  if (!owner) return false;
  plist_t root = owner.get();
  TextDict result;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(root, &iter);
  for (;;) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(root, iter, &key, &value);
    if (key == nullptr) break;
    std::string text;
    if (value != nullptr && nodeText(value, text)) result.emplace(key, std::move(text));
    free(key);
  }
  free(iter);
  // `dict` is replaced only when parsing succeeds.
  dict = std::move(result);
  return true;
}

bool readTextDict(const std::string& path, TextDict& dict) {
  FileReadError error;
  return readTextDict(path, dict, error);
}

bool readTextDict(const std::string& path, TextDict& dict, FileReadError& error) {
  const std::optional<std::string> bytes = readBoundedFile(path, kMaxPlistBytes, error);
  const bool ok = bytes && parseTextDict(*bytes, dict, error);
  if (!ok) logf("cannot read %s: %s", path.c_str(), error.reason.c_str());
  return ok;
}

std::string toXmlPlist(const TextEntries& entries) {
  // Writes a flat dictionary of strings, with keys and values passed through xmlSafe.
  PlistPtr root(plist_new_dict());
  for (const auto& [key, value] : entries) {
    plist_dict_set_item(root.get(), xmlSafe(key).c_str(), plist_new_string(xmlSafe(value).c_str()));
  }
  return xmlOf(root.get());
}

bool writeXmlPlist(const std::string& path, const TextEntries& entries, FileWriter& writer) {
  std::string error;
  return writeXmlPlist(path, entries, writer, error);
}

bool writeXmlPlist(const std::string& path, const TextEntries& entries, FileWriter& writer,
                   std::string& error) {
  return writer.replaceFile(path, toXmlPlist(entries), error);
}

std::string integerText(uint32_t value) {
  // The bits are read as signed 32-bit, so 0xFFFFFFFF gives "-1".
  return std::to_string(static_cast<int32_t>(value));
}

// Fixed notation with six decimals, so 1.5 gives "1.500000". A value that needs more than 64
// characters in this form, such as 1e100, falls back to "0.000000".
std::string realText(double value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
  if (result.ec != std::errc()) return "0.000000";
  return std::string(buffer, result.ptr);
}

std::string exactRealText(double value) {
  char buffer[64];
  // With no format given, to_chars writes the shortest text that reads back to the same double, so
  // 0.1 gives "0.1".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec != std::errc()) return "0";
  return std::string(buffer, result.ptr);
}

// Skips leading whitespace and one sign, then reads digits up to the first non-digit. A missing
// key, blank text or text with no digits gives 0, and "12abc" gives 12.
int64_t dictInteger(const TextDict& dict, const std::string& key) {
  const auto found = dict.find(key);
  if (found == dict.end()) return 0;
  const std::string& text = found->second;
  size_t at = text.find_first_not_of(" \t\n\r\f\v");
  if (at == std::string::npos) return 0;
  const bool negative = text[at] == '-';
  if (text[at] == '-' || text[at] == '+') ++at;
  int64_t value = 0;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    const int digit = text[at] - '0';
    // The test is true exactly when value * 10 + digit would exceed the int64 maximum, so the
    // value clamps at that maximum; "-" then negates it, so the lowest result is minus the
    // maximum.
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return negative ? -value : value;
}

float dictReal(const TextDict& dict, const std::string& key) {
  const auto found = dict.find(key);
  if (found == dict.end()) return 0.0f;
  const std::string& text = found->second;
  size_t at = text.find_first_not_of(" \t\n\r\f\v");
  if (at == std::string::npos) return 0.0f;
  // from_chars does not accept a leading '+', so one is skipped here.
  if (text[at] == '+') ++at;
  float value = 0.0f;
  const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value);
  // Text after the number is ignored. A parse failure, including a value out of float range, gives
  // 0.
  return result.ec == std::errc() ? value : 0.0f;
}

std::string dictText(const TextDict& dict, const std::string& key) {
  const auto found = dict.find(key);
  // A missing key gives an empty string.
  return found == dict.end() ? std::string() : found->second;
}

}  // namespace velt
