#!/usr/bin/env bash
# The project's own Wine prefix for running the Windows program and its tests. Sourced.

WINE_SCRIPTS_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

export WINEPREFIX="${WINEPREFIX_OVERRIDE:-$(dirname "$WINE_SCRIPTS_DIR")/build/wine-prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# Only the 64-bit Wine is installed; its loader would ask for the 32-bit one on every start.
export WINEARCH=win64

# Bumped whenever the settings below change, so existing prefixes take them on.
WINE_PREFIX_SETTINGS=3
# Seconds each step of making the prefix may take; about 15 s on a quiet machine.
WINE_PREFIX_TIMEOUT=180

# Creates the prefix on first use (several seconds) and applies the project's settings once:
# windows drawn by Wine itself rather than a window manager; Wine's own fonts in the prefix's
# font folder (this Wine build reads no other, and draws caption buttons with Marlett); and a
# CJK font behind the default GUI font, the caption font and the Chinese font names, as on a
# Chinese system. Wine's Tahoma stays out: its bold face, the caption's, links to no CJK font.
# Messages go to standard error: the tests run their programs through here.
prepare_wine_prefix() {
  local marker="$WINEPREFIX/.code-extractor-settings"
  [ "$(cat "$marker" 2>/dev/null)" = "$WINE_PREFIX_SETTINGS" ] && return 0
  mkdir -p "$WINEPREFIX"
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Making the Wine prefix in $WINEPREFIX (once; about 15 s and 0.7 GB)..." >&2
    local status=0
    timeout "$WINE_PREFIX_TIMEOUT" wineboot -i >/dev/null 2>&1 || status=$?
    # The registry files are written when the server ends.
    [ "$status" = 124 ] || timeout "$WINE_PREFIX_TIMEOUT" wineserver -w || status=$?
    if [ "$status" = 124 ] || [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "Making the Wine prefix failed (status $status; 124: it took more than" \
        "$WINE_PREFIX_TIMEOUT s). Remove $WINEPREFIX and try again." >&2
      return 1
    fi
  else
    echo "Updating the settings of the Wine prefix in $WINEPREFIX..." >&2
  fi
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  local font
  for font in /usr/share/wine/fonts/*; do
    case "${font##*/}" in
      tahoma*) rm -f "$WINEPREFIX/drive_c/windows/Fonts/${font##*/}" ;;
      *) cp -n "$font" "$WINEPREFIX/drive_c/windows/Fonts/" ;;
    esac
  done
  local settings="$WINEPREFIX/code-extractor.reg"
  cat >"$settings" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"SimSun"="WenQuanYi Micro Hei"
"NSimSun"="WenQuanYi Micro Hei"
"Microsoft YaHei"="WenQuanYi Micro Hei"
"Tahoma"="WenQuanYi Micro Hei"
"MS Shell Dlg"="WenQuanYi Micro Hei"
"MS Shell Dlg 2"="WenQuanYi Micro Hei"
REG
  timeout "$WINE_PREFIX_TIMEOUT" wine regedit /S "$settings" >/dev/null 2>&1 || {
    echo "Applying the Wine settings failed or took more than $WINE_PREFIX_TIMEOUT s." >&2
    return 1
  }
  timeout "$WINE_PREFIX_TIMEOUT" wineserver -w || true
  echo "$WINE_PREFIX_SETTINGS" >"$marker"
}
