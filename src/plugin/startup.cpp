// Start-up: the skin, the map folder and the host's place from the
// registry, and the first estimate.
#include "unit1.h"

#include "settings.h"
#include "toolkit/platform.h"
#include "toolkit/registry.h"
#include "toolkit/skin.h"

namespace quendral {

namespace {

String HostSkinPath() {
    tk::TRegIniFile reader;
    if (!reader.OpenKey(kHostKey, false)) return String();
    return reader.ReadString(kHostSettingsSection, kSkinNameValue, "");
}

}  // namespace

void TForm1::FormCreate(tk::TComponent*) {
    const String skinPath = HostSkinPath();
    if (tk::CurrentPlatform().Files->FileExists(skinPath))
        SkinData1->SetSkinFile(skinPath);
    else
        SkinData1->LoadSkinFromStore(0);
    SkinData1->SetActive(true);

    {
        tk::TRegistry reader;
        if (reader.KeyExists(kMapFolderKey)) {
            reader.OpenKey(kMapFolderKey, false);
            Unit1.MapFolder = reader.ReadString(kMapFolderValue);
            DirCartes->SetCaption(Unit1.MapFolder);
        }
    }

    {
        tk::TRegistry reader;
        if (reader.KeyExists(kPlaceKey)) {
            reader.OpenKey(kPlaceKey, false);
            // The town goes last: each coordinate that changes empties it.
            EditLat->SetText(reader.ReadString(kLatitudeValue));
            EditLong->SetText(reader.ReadString(kLongitudeValue));
            PanelVille->SetCaption(reader.ReadString(kTownValue));
        }
    }

    // The first estimate is the button's: the guarded read, then the search.
    BtSelectCarteClick(this);
}

}  // namespace quendral
