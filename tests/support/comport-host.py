#!/usr/bin/env python3
"""The mount's end of a COM port under Wine, for the Win32 serial link's test.

comport-host.py COMn WINEPREFIX COMMAND...   (COMMAND starts with the build's wine-run)

Makes a pseudo-terminal, shows its far end to Wine as COMn (Wine's Ports key and its device
link), runs COMMAND with HANDPAD_TEST_COM=COMn, echoes every byte it gets until it reads
"pull the line\\n", then closes the line. Fails when the line was not set to 230400 baud, 8 data
bits, no parity, 1 stop bit and no flow control by the time bytes came, or when COMMAND fails.
"""
import os
import pty
import select
import subprocess
import sys
import termios

PULL = b"pull the line\n"


def settings_fault(fd):
    iflag, _, cflag, _, ispeed, ospeed, _ = termios.tcgetattr(fd)
    faults = []
    if ispeed != termios.B230400 or ospeed != termios.B230400:
        faults.append("speed is not 230400")
    if cflag & termios.CSIZE != termios.CS8:
        faults.append("not 8 data bits")
    if cflag & termios.PARENB:
        faults.append("parity on")
    if cflag & termios.CSTOPB:
        faults.append("2 stop bits")
    if cflag & termios.CRTSCTS:
        faults.append("RTS/CTS flow control on")
    if iflag & (termios.IXON | termios.IXOFF):
        faults.append("XON/XOFF flow control on")
    return ", ".join(faults)


def main():
    com, prefix, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    master, slave = pty.openpty()
    slave_path = os.ttyname(slave)
    wine = command[0]
    # Wine finds a COM port by its device link; the Ports key is where Wine keeps the same.
    subprocess.run([wine, "reg", "add", "HKLM\\Software\\Wine\\Ports", "/v", com, "/t", "REG_SZ",
                    "/d", slave_path, "/f"], check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    link = os.path.join(prefix, "dosdevices", com.lower())
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(slave_path, link)
    # Wine lists its ports as its devices start: a Wine of this prefix's own starts afresh.
    subprocess.run([wine, "--stop-server"], check=True)

    child = subprocess.Popen(command, env=dict(os.environ, HANDPAD_TEST_COM=com))
    fault = None
    seen = b""
    open_line = True
    while child.poll() is None:
        if not open_line:
            child.wait()
            break
        ready, _, _ = select.select([master], [], [], 0.2)
        if not ready:
            continue
        try:
            data = os.read(master, 4096)
        except OSError:
            continue  # no one has the far end open yet
        if fault is None:
            fault = settings_fault(slave)
        seen = (seen + data)[-len(PULL) * 2:]
        if PULL in seen:
            os.close(master)
            os.close(slave)
            open_line = False
            continue
        os.write(master, data)
    os.remove(link)
    if fault:
        print("comport-host: the line was set wrong: " + fault, file=sys.stderr)
        return 1
    if fault is None:
        print("comport-host: nothing came over the line", file=sys.stderr)
        return 1
    return child.returncode


if __name__ == "__main__":
    sys.exit(main())
