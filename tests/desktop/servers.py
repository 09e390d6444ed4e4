"""The desktop stack of a test: an X server, a window manager, a sound server and a
Wayland compositor, each started here and stopped by its own process id, all in a
private runtime folder so that nothing meets another session's servers."""

import json
import os
import select
import shutil
import subprocess
import tempfile

from waiting import wait_until

# The tests' X server, which picks a free display itself.
X_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "support", "XServer.sh")
SCREEN_SIZE = "1024x768x24"

START_TIMEOUT = 30
STOP_TIMEOUT = 10



def kwin_old_options(binary):
    """KWin 5's option that KWin 6 no longer knows, where this KWin knows it."""
    usage = subprocess.run([binary, "--help"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout
    return ["--no-kactivities"] if b"--no-kactivities" in usage else []


# How each X11 window manager of the suite is started: in the foreground,
# replacing none (the X server is the test's own), without the session
# manager that a desktop session would have.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    "mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
    "kwin_x11": ["kwin_x11", "--replace"],
    "xfwm4": ["xfwm4", "--replace", "--sm-client-disable"],
    "gnome-shell": ["gnome-shell", "--x11", "--replace"],
}

# GNOME Shell would join the machine's seat from /run/systemd/seats: in a
# private mount namespace an empty /run/systemd hides it.
PRIVATE_RUN_SYSTEMD = ["unshare", "-m", "--propagation", "private", "sh", "-c",
                       'mount -t tmpfs tmpfs /run/systemd && exec "$0" "$@"']


def without_seats(argv):
    """argv run where /run/systemd/seats is not to be seen: in a private
    mount namespace, or, where that cannot be had (a chroot), with that
    root's own seats folder removed, when no systemd runs there (its
    /run/systemd/system is missing, as sd_booted() tells)."""
    if subprocess.run(PRIVATE_RUN_SYSTEMD[:4] + ["true"], stderr=subprocess.DEVNULL).returncode == 0:
        return PRIVATE_RUN_SYSTEMD + argv
    if os.path.isdir("/run/systemd/system"):
        raise RuntimeError("no private mount namespace for GNOME Shell, which would join the machine's seat")
    shutil.rmtree("/run/systemd/seats", ignore_errors=True)
    return argv


class Process:
    """One program that the test started, with its output in a log file."""

    def __init__(self, name, argv, env, log_path, cwd=None, stdout=None):
        self.name = name
        self.argv = argv
        self.log_path = log_path
        with open(log_path, "ab") as log:
            self.popen = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                          stdout=log if stdout is None else stdout, stderr=log)

    @property
    def pid(self):
        return self.popen.pid

    def running(self):
        return self.popen.poll() is None

    def exit_code(self):
        return self.popen.poll()

    def stop(self):
        """Ends the program by its process id: asked first, forced after STOP_TIMEOUT."""
        if not self.running():
            return
        self.popen.terminate()
        try:
            self.popen.wait(STOP_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.popen.kill()
            self.popen.wait(STOP_TIMEOUT)


def command_output(argv, env):
    result = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return result.stdout.decode(errors="replace") if result.returncode == 0 else ""


class Session:
    """The private environment of one test: a home folder under its output
    folder, a runtime folder of its own (in /tmp, since socket paths must stay
    short), and the servers started in it, stopped in reverse order. The
    game speaks Czech there, its original: the desktop names no language."""

    def __init__(self, folder):
        self.folder = folder
        self.runtime = tempfile.mkdtemp(prefix="orbidan-desk-")
        home = os.path.join(folder, "home")
        os.makedirs(home, exist_ok=True)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("DISPLAY", "WAYLAND_", "PULSE_", "XDG_", "DBUS_", "QT_", "SDL_",
                                           "LANG", "LC_"))}
        self.env.update(XDG_RUNTIME_DIR=self.runtime, HOME=home, LANG="C.UTF-8")
        # No sound client of the test (pactl, parec, the game) starts a server of
        # its own: without systemd, as in a chroot, libpulse would autospawn a
        # PulseAudio daemon into the runtime folder that the test's server uses.
        client_config = os.path.join(self.runtime, "client.conf")
        with open(client_config, "w", encoding="utf-8") as config:
            config.write("autospawn = no\n")
        self.env["PULSE_CLIENTCONFIG"] = client_config
        # Nor does any start a session bus of its own: without an address,
        # libdbus forks to autolaunch one, and a child forked from the
        # sanitizer build while another of its threads allocated was seen to
        # hang there, and the program with it (Qt's accessibility asks for the
        # bus while the main window is built). Until the test starts a bus,
        # the address leads nowhere.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={os.path.join(self.runtime, 'no-bus')}"
        self.session_bus = None
        self.processes = []

    def log_path(self, name):
        return os.path.join(self.folder, name + ".log")

    def start(self, name, argv, env=None, **kwargs):
        process = Process(name, argv, self.env if env is None else env, self.log_path(name), **kwargs)
        self.processes.append(process)
        return process

    def stop_all(self):
        for process in reversed(self.processes):
            process.stop()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def describe(self):
        """The session's servers and whether each still runs, for a failure message."""
        return ", ".join(f"{p.name} {'runs' if p.running() else f'ended ({p.exit_code()})'}" for p in self.processes)

    def wait_ready(self, server, condition, what):
        """Waits for a server to be ready; fails at once if it ends instead."""
        def ready():
            if not server.running():
                raise RuntimeError(f"{server.name} ended with exit code {server.exit_code()}: see {server.log_path}"
                                   f" ({self.describe()})")
            return condition()
        wait_until(ready, what, START_TIMEOUT)

    def start_x_server(self, screen_size=SCREEN_SIZE):
        """The tests' X server (tests/support/XServer.sh), which writes its
        display number to a pipe once it accepts clients."""
        read_end, write_end = os.pipe()
        server = self.start("xvfb", [X_SERVER, screen_size], stdout=write_end)
        os.close(write_end)
        with os.fdopen(read_end) as announcement:
            self.wait_ready(server, lambda: select.select([announcement], [], [], 0)[0],
                            "Xvfb says which display it took")
            display = announcement.readline().strip()
        if not display:
            raise RuntimeError(f"Xvfb took no display: see {server.log_path} ({self.describe()})")
        self.env["DISPLAY"] = f":{display}"
        self.wait_ready(server, lambda: command_output(["xdpyinfo"], self.env), f"Xvfb answers on :{display}")
        return server

    def start_window_manager(self, name="openbox"):
        """One of WINDOW_MANAGERS; the desktops' own (mutter, KWin, xfwm4)
        on the session bus they expect."""
        if name != "openbox" and self.session_bus is None:
            self.start_session_bus()
        if name == "gnome-shell":
            self.start_system_bus_stand_in()
        argv = WINDOW_MANAGERS[name]
        manager = self.start(name, without_seats(argv) if name == "gnome-shell" else argv)
        self.wait_until_managed(manager)
        return manager

    def wait_until_managed(self, manager):
        self.wait_ready(manager, lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in
                        command_output(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env),
                        f"{manager.name} manages the screen")

    SINK_NAME = "out"

    def start_sound_server(self):
        """PulseAudio with one null sink, whose monitor the test records."""
        server = self.start("pulseaudio", ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                                           "-L", f"module-null-sink sink_name={self.SINK_NAME}",
                                           "-L", "module-native-protocol-unix"])
        self.wait_ready(server, lambda: self.SINK_NAME in command_output(["pactl", "list", "short", "sinks"], self.env),
                        "the sound server offers its sink")
        return server

    def start_sound_server_where_installed(self):
        """PulseAudio as start_sound_server() gives it, where the machine has
        it; else (ORBIDAN_SOUND_SERVER_ABSENT says why) the game plays on
        SDL's silent output, which a test of the windows alone does not mind."""
        absent = os.environ.get("ORBIDAN_SOUND_SERVER_ABSENT")
        if absent:
            print(f"the game plays on SDL's silent output: {absent}")
            self.env["SDL_AUDIODRIVER"] = "dummy"
            return None
        return self.start_sound_server()

    def start_session_bus(self):
        """A D-Bus session bus of the session's own, which WirePlumber needs."""
        path = os.path.join(self.runtime, "bus")
        bus = self.start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         f"--address=unix:path={path}"])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={path}"
        self.wait_ready(bus, lambda: os.path.exists(path), "the session bus opens its socket")
        self.session_bus = bus
        return bus

    def start_pipewire(self):
        """PipeWire with WirePlumber and its PulseAudio service, and a null sink
        loaded through that service; returns the three servers in the order
        they started."""
        pipewire = self.start("pipewire", ["pipewire"])
        self.wait_ready(pipewire, lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0")),
                        "PipeWire opens its socket")
        manager = self.start("wireplumber", ["wireplumber"])
        pulse = self.start("pipewire-pulse", ["pipewire-pulse"])
        # pactl only once the socket is there: a libpulse client makes the
        # runtime folder's "pulse" too, and pipewire-pulse gives up when that
        # folder appears between its look and its mkdir().
        socket = os.path.join(self.runtime, "pulse", "native")
        self.wait_ready(pulse, lambda: os.path.exists(socket) and command_output(["pactl", "info"], self.env),
                        "pipewire-pulse answers")
        command_output(["pactl", "load-module", "module-null-sink", f"sink_name={self.SINK_NAME}"], self.env)
        self.wait_ready(pulse, lambda: self.SINK_NAME in command_output(["pactl", "list", "short", "sinks"], self.env),
                        "PipeWire offers the null sink")
        command_output(["pactl", "set-default-sink", self.SINK_NAME], self.env)
        return [pipewire, manager, pulse]

    def stream_properties(self):
        """The properties of the streams that clients play, as `pactl list
        sink-inputs` shows them: name = "value" lines."""
        lines = command_output(["pactl", "list", "sink-inputs"], self.env).splitlines()
        return dict(line.strip().split(" = ", 1) for line in lines if " = " in line)

    def playing_streams(self):
        """The streams that clients play to the sound server."""
        return len(command_output(["pactl", "list", "short", "sink-inputs"], self.env).splitlines())

    def start_system_bus_stand_in(self):
        """A bus of the session's own where GNOME Shell looks for the system
        bus, so that it never talks to the machine's services."""
        path = os.path.join(self.runtime, "system_bus")
        bus = self.start("dbus-system-stand-in", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                                   f"--address=unix:path={path}"])
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = f"unix:path={path}"
        self.wait_ready(bus, lambda: os.path.exists(path), "the system bus stand-in opens its socket")

    def start_gnome_shell_wayland(self, socket, size):
        """GNOME Shell as a nested Wayland compositor in a window of the X
        server, without its own Xwayland (which would take displays :0 and
        :1), on the session's buses."""
        self.start_session_bus()
        self.start_system_bus_stand_in()
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS="x".join(map(str, size)))
        compositor = self.start("gnome-shell", ["gnome-shell", "--nested", "--wayland", "--no-x11",
                                                "--wayland-display", socket], env=env)
        self.wait_ready(compositor, lambda: os.path.exists(os.path.join(self.runtime, socket)),
                        "gnome-shell opens its Wayland socket")
        self.env["WAYLAND_DISPLAY"] = socket
        return compositor

    def start_kwin_wayland(self, socket, size, scale=1):
        """KWin as a Wayland compositor in a window of the X server of the
        size given, its output at a scale (KWin 5 takes it from --scale, and
        the window's size in the output's own pixels; KWin 6 from its output
        configuration in the session's home). It runs from a copy:
        the installed binary carries a file capability outside a container's
        bounding set, and KWin takes its own platform plugin only under its
        own name."""
        folder = os.path.join(self.runtime, "kwin")
        os.makedirs(folder, exist_ok=True)
        binary = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), binary)
        self.start_session_bus()
        if scale != 1:
            self.write_kwin_output_scale(size, scale)
        width, height = (round(length / scale) for length in size) if kwin_old_options(binary) else size
        compositor = self.start("kwin_wayland", [binary, "--x11-display", self.env["DISPLAY"],
                                                 "--width", str(width), "--height", str(height), "--socket", socket,
                                                 "--scale", str(scale), "--no-lockscreen", "--no-global-shortcuts",
                                                 *kwin_old_options(binary)])
        self.wait_ready(compositor, lambda: os.path.exists(os.path.join(self.runtime, socket)),
                        "kwin_wayland opens its Wayland socket")
        self.env["WAYLAND_DISPLAY"] = socket
        return compositor

    def write_kwin_output_scale(self, size, scale):
        """KWin 6's configuration of its one output in a window of the X server."""
        width, height = size
        output = {"connectorName": "X11-0", "mode": {"width": width, "height": height, "refreshRate": 60000},
                  "scale": scale}
        setup = {"lidClosed": False, "outputs": [{"enabled": True, "outputIndex": 0, "position": {"x": 0, "y": 0},
                                                  "priority": 0}]}
        folder = os.path.join(self.env["HOME"], ".config")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "kwinoutputconfig.json"), "w", encoding="utf-8") as config:
            json.dump([{"name": "outputs", "data": [output]}, {"name": "setups", "data": [setup]}], config)

    def start_compositor(self, socket):
        """Weston inside the X server, so that screenshots and xdotool reach it;
        with its debug interface, through which the test lists its windows.
        Weston's X11 output takes its pointer's place from the X pointer's
        entry into the output's window and then follows the moves only; so the
        X pointer waits outside that window, and the first move into it gives
        Weston its true place."""
        width, height = (int(n) for n in SCREEN_SIZE.split("x")[:2])
        subprocess.run(["xdotool", "mousemove", str(width - 1), str(height - 1)], env=self.env, check=True)
        compositor = self.start("weston", ["weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
                                           "--debug", f"--socket={socket}", "--width=800", "--height=600",
                                           "--idle-time=0"])
        self.env["WAYLAND_DISPLAY"] = socket
        socket_path = os.path.join(self.env["XDG_RUNTIME_DIR"], socket)
        self.wait_ready(compositor, lambda: os.path.exists(socket_path), "weston opens its socket")
        return compositor
