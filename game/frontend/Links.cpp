/*
 * Checks and opens web addresses for the menus, and ends the program on request. An address must
 * pass IsOpenableUrl before OpenAddress hands it to the host, so a refused one leaves just a log
 * line.
 */
#include "game/frontend/Links.h"

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"

namespace game {

Links Links::current;

bool IsOpenableUrl(const std::string& url) {
    if (url.size() > 2048) return false;
    size_t hostStart = 0;
    if (url.rfind("https://", 0) == 0)
        hostStart = 8;
    else if (url.rfind("http://", 0) == 0)
        hostStart = 7;
    else
        return false;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    // The bytes are read as unsigned: as negative chars, those from 0x80 up would count as below
    // 0x20 and refuse UTF-8 text.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '`')
            return false;
    return true;
}

void OpenAddress(zs::Engine& engine, const std::string& url) {
    if (url.empty()) return;
    if (!IsOpenableUrl(url)) {
        engine.log().Warning("not opening the address '" + url +
                             "': only http:// and https:// addresses are opened");
        return;
    }
    engine.host().OpenUrl(url);
}

void QuitGame(zs::Engine& engine) {
    engine.prefs().Save();
    engine.Quit();
}

}  // namespace game
