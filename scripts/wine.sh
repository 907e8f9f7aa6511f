#!/usr/bin/env bash
# The project's own Wine prefix for running the Windows program and its tests. Sourced.

WINE_SCRIPTS_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

export WINEPREFIX="${WINEPREFIX_OVERRIDE:-$(dirname "$WINE_SCRIPTS_DIR")/build/wine-prefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
# A 64-bit prefix, which runs the x64 program and, through the 32-bit Wine (wine32), the x86 one.
export WINEARCH=win64

# The 32-bit Wine is a 32-bit Linux program. Where the kernel runs none (built or booted without
# IA32 emulation), Debian's `wine` fails for every program, as it starts each through the 32-bit
# loader once that is installed; there the 64-bit loader runs the x64 program, and the x86 one
# cannot run at all (wine-run.sh says so).
WINE_RUNS_32_BIT=1
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
  WINE_RUNS_32_BIT=0
  case ":$PATH:" in
    *":$WINE_SCRIPTS_DIR/wine64:"*) ;;
    *) export PATH="$WINE_SCRIPTS_DIR/wine64:$PATH" ;;
  esac
fi

# Why a 32-bit Windows program cannot run here, or nothing where it can.
wine_32_bit_problem() {
  [ "$WINE_RUNS_32_BIT" = 1 ] && return 0
  if [ ! -e /usr/lib/wine/wine ]; then
    echo "the 32-bit Wine is not installed (package wine32:i386)"
  else
    echo "this machine's kernel runs no 32-bit Linux programs (it has no IA32 emulation), and" \
      "the 32-bit Wine is one"
  fi
}

# True for a 32-bit (x86) Windows program: the machine field of its PE header.
is_x86_program() {
  local pe machine
  pe=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ') || return 1
  [ -n "$pe" ] || return 1
  machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" 2>/dev/null | tr -d ' ')
  [ "$machine" = 014c ]
}

# Bumped whenever the settings below change, so existing prefixes take them on.
WINE_PREFIX_SETTINGS=4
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
    echo "Updating the Wine prefix in $WINEPREFIX and its settings..." >&2
    # A prefix made before the 32-bit Wine was installed has no 32-bit system folder yet.
    local status=0
    timeout "$WINE_PREFIX_TIMEOUT" wineboot -u >/dev/null 2>&1 || status=$?
    [ "$status" = 124 ] || timeout "$WINE_PREFIX_TIMEOUT" wineserver -w || status=$?
    if [ "$status" != 0 ]; then
      echo "Updating the Wine prefix failed (status $status; 124: it took more than" \
        "$WINE_PREFIX_TIMEOUT s). Remove $WINEPREFIX and try again." >&2
      return 1
    fi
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
