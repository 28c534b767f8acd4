/*
 * Resolves a font name to a file path and remembers the answer. resolve tries the asset folder,
 * then fontconfig's match, then fallbackFile, and stores the result even when it is empty. A
 * repeated name therefore costs one map lookup and logs nothing more until clearCache. One mutex
 * guards the cache and is held for the whole of resolve.
 */
#include "engine/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::mutex& lock() {
    static std::mutex m;
    return m;
}

std::map<std::string, std::string>& cache() {
    static std::map<std::string, std::string> c;
    return c;
}

bool isFile(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts; a directory does not.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values, which UTF-8 bytes
    // can be in a plain char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// "fonts/Round.ttf" gives "Round". An unknown ending stays, so "Foo.Bar" is unchanged, and so does
// a leading dot.
std::string stem(const std::string& name) {
    std::string base = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    auto dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        std::string ext = lower(base.substr(dot + 1));
        if (ext == "ttf" || ext == "otf" || ext == "ttc") base = base.substr(0, dot);
    }
    return base;
}

// stem is shorter than the base name exactly when it cut off a font extension.
bool hasFontExtension(const std::string& name) { return stem(name).size() != name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1).size(); }

// Fontconfig's best match for a family: its file and family name.
bool match(const std::string& family, std::string& file, std::string& matchedFamily) {
    if (!FcInit()) return false;
    FcPattern* pat = FcPatternCreate();
    if (!pat) return false;
    if (!family.empty()) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The configuration's rules and the defaults have to be filled in before FcFontMatch is asked.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // Gives the nearest font, which may belong to another family, so resolve compares the names
    // afterwards.
    FcPattern* found = FcFontMatch(nullptr, pat, &result);
    bool ok = false;
    if (found) {
        FcChar8* f = nullptr;
        FcChar8* fam = nullptr;
        if (FcPatternGetString(found, FC_FILE, 0, &f) == FcResultMatch && f) {
            // The string belongs to the pattern, so it is copied before FcPatternDestroy.
            file = reinterpret_cast<const char*>(f);
            // Fontconfig may list a file that has since gone; that counts as no match, though file
            // is already set.
            ok = isFile(file);
        }
        if (FcPatternGetString(found, FC_FAMILY, 0, &fam) == FcResultMatch && fam)
            matchedFamily = reinterpret_cast<const char*>(fam);
        FcPatternDestroy(found);
    }
    FcPatternDestroy(pat);
    return ok;
}

// Every family name of the font in a file (a font may carry several, in several languages).
std::set<std::string> familiesOf(const std::string& file) {
    std::set<std::string> out;
    // Index 0 reads the first face of a collection.
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, nullptr);
    if (!p) return out;
    FcChar8* fam = nullptr;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &fam) == FcResultMatch; ++i)
        if (fam) out.insert(lower(reinterpret_cast<const char*>(fam)));
    FcPatternDestroy(p);
    return out;
}

}  // namespace

// Takes no lock, because resolve calls it while holding the mutex, which is not recursive.
std::string FontLocator::fallbackFile() {
    static const char* const kKnown[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                         "/usr/share/fonts/TTF/DejaVuSans.ttf",
                                         "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
    for (const char* k : kKnown)
        if (isFile(k)) return k;
    std::string file, family;
    if (match("sans-serif", file, family)) return file;
    return std::string();
}

void FontLocator::clearCache() {
    std::lock_guard<std::mutex> g(lock());
    cache().clear();
}

std::string FontLocator::resolve(const std::string& name) {
    std::lock_guard<std::mutex> g(lock());
    auto it = cache().find(name);
    if (it != cache().end()) return it->second;

    std::string result;
    // 1. A font the app ships, in the asset folder.
    if (!name.empty() && name[0] != '/' && name.find("..") == std::string::npos) {
        // "Round" is tried as it stands and then as "Round.ttf"; a name with a font extension
        // leaves the second candidate empty. Absolute paths and names with ".." skip this step and
        // go on by base name.
        for (const std::string& candidate : {name, hasFontExtension(name) ? std::string() : name + ".ttf"}) {
            if (candidate.empty()) continue;
            std::string path = FileUtils::fullPathFor(candidate);
            if (isFile(path)) {
                result = path;
                break;
            }
        }
    }
    // 2. An installed font through fontconfig, by family (or the file's base name).
    if (result.empty()) {
        const std::string family = stem(name);
        std::string file, matched;
        if (match(family, file, matched)) {
            result = file;
            std::set<std::string> families = familiesOf(file);
            // Decides only whether to log the substitution. The file name counts too, so
            // "DejaVuSans" is accepted for DejaVuSans.ttf although the family is spelled "DejaVu
            // Sans".
            bool same = !family.empty() && (families.count(lower(family)) > 0 || lower(stem(file)) == lower(family));
            if (!same && !name.empty())
                log("Label: font '%s' is not available; using '%s' (%s)", name.c_str(), matched.c_str(), file.c_str());
        }
    }
    // 3. Any installed sans-serif.
    if (result.empty()) {
        result = fallbackFile();
        if (result.empty()) {
            log("Label: font '%s' is not available and no font is installed; labels stay empty", name.c_str());
        } else if (!name.empty()) {
            log("Label: font '%s' is not available; using %s", name.c_str(), result.c_str());
        }
    }
    cache()[name] = result;
    return result;
}

}  // namespace engine
