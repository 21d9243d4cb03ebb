#!/usr/bin/env python3
"""Every .exe and .dll in the Windows ZIP imports only DLLs that are in the
package or part of Windows itself: read from each file's import table with
objdump -p, so that a DLL the package forgot fails here, not on a lab PC.
Usage: imports_test.py ZIP [OBJDUMP]"""
import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

# What every Windows from 10 on has in System32, and the API sets that
# stand for parts of it. Nothing that an application has to bring.
WINDOWS = {
    "advapi32.dll", "authz.dll", "bcrypt.dll", "comctl32.dll", "comdlg32.dll", "crypt32.dll",
    "d3d11.dll", "d3d12.dll", "d3d9.dll", "dwmapi.dll", "dwrite.dll", "dxgi.dll", "gdi32.dll",
    "imm32.dll", "kernel32.dll", "mpr.dll", "msvcrt.dll", "netapi32.dll", "ntdll.dll",
    "ole32.dll", "oleaut32.dll", "opengl32.dll", "rpcrt4.dll", "secur32.dll", "setupapi.dll",
    "shcore.dll", "shell32.dll", "shlwapi.dll", "user32.dll", "userenv.dll", "uxtheme.dll",
    "version.dll", "winmm.dll", "ws2_32.dll", "wtsapi32.dll", "d2d1.dll", "dcomp.dll",
    "uiautomationcore.dll", "oleacc.dll", "propsys.dll", "ncrypt.dll",
}
API_SET = re.compile(r"^(api|ext)-ms-win-[a-z0-9-]+\.dll$")


def imports(objdump, binary):
    out = subprocess.run([objdump, "-p", str(binary)], check=True, capture_output=True,
                         text=True).stdout
    return {name.lower() for name in re.findall(r"^\s*DLL Name: (\S+)", out, re.M)}


def main():
    archive = sys.argv[1]
    objdump = sys.argv[2] if len(sys.argv) > 2 else "x86_64-w64-mingw32-objdump"
    with tempfile.TemporaryDirectory() as work:
        zipfile.ZipFile(archive).extractall(work)
        binaries = [p for p in Path(work).rglob("*") if p.suffix.lower() in (".exe", ".dll")]
        shipped = {p.name.lower() for p in binaries if p.suffix.lower() == ".dll"}
        programs = {p.name for p in binaries if p.suffix.lower() == ".exe"}
        assert {"ptalvik.exe", "ptalvik-render.exe", "ptalvik-report.exe"} <= programs, programs
        missing = {}
        for binary in binaries:
            for name in imports(objdump, binary):
                if name not in shipped and name not in WINDOWS and not API_SET.match(name):
                    missing.setdefault(name, []).append(binary.relative_to(work).as_posix())
        for name, users in sorted(missing.items()):
            print(f"imports_test: {name}, imported by {', '.join(users)}, is neither in the "
                  "package nor part of Windows", file=sys.stderr)
        print(f"imports_test: {len(binaries)} programs and DLLs read, "
              f"{len(missing)} imports missing")
        return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
