#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
PKGS=(build-essential cmake qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools
      qt6-l10n-tools linguist-qt6 libgl-dev nlohmann-json3-dev libgtest-dev libgmock-dev
      libbenchmark-dev
      # Qt's own catalogues (message-box buttons, file dialogs) for the languages Qt translates
      qt6-translations-l10n
      # Fonts for every language of the language menu: Latin with the Vietnamese and Latvian
      # diacritics and Cyrillic, both Chinese scripts, Japanese and Korean, Thai and Arabic
      fontconfig fonts-dejavu-core fonts-wqy-microhei fonts-noto-cjk fonts-noto-ui-core)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
