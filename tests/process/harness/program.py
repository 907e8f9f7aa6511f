"""One started copy of a program: its output kept in files, its end awaited with a limit."""
import os
import resource
import shutil
import signal
import subprocess
import tempfile

BACKTRACE_TIMEOUT = 30


class Program:
    """`closed` names standard descriptors the program starts without; with `core_files` an abort
    leaves a core file in its working folder, as where a user has them switched on."""

    def __init__(self, argv, env, cwd=None, closed=(), core_files=False):
        self._out = tempfile.TemporaryFile()
        self._err = tempfile.TemporaryFile()

        def before_exec():
            for fd in closed:
                os.close(fd)
            if core_files:
                resource.setrlimit(resource.RLIMIT_CORE,
                                   (resource.RLIM_INFINITY, resource.RLIM_INFINITY))

        self.process = subprocess.Popen(argv, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                        stdout=self._out, stderr=self._err,
                                        preexec_fn=before_exec if closed or core_files else None)
        self.pid = self.process.pid

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.kill()
        self._out.close()
        self._err.close()
        return False

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=10):
        """The exit status; fails the test when the program is still running after timeout s."""
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"pid {self.pid} did not exit within {timeout} s") from None

    def kill(self):
        if self.running():
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(timeout=5)

    def stdout(self):
        return self._read(self._out)

    def stderr(self):
        return self._read(self._err)

    @staticmethod
    def _read(file):
        file.flush()
        file.seek(0)
        return file.read().decode("utf-8", "replace")

    def diagnosis(self):
        """What the program is doing, for a test that waited for it in vain: its state, where
        each thread sleeps, its output so far and, where gdb is installed, every thread's stack."""
        lines = [f"pid {self.pid}: " + ("running" if self.running()
                                        else f"ended with status {self.process.returncode}")]
        for thread in sorted(os.listdir(f"/proc/{self.pid}/task")) if self.running() else []:
            try:
                with open(f"/proc/{self.pid}/task/{thread}/wchan") as wchan, \
                        open(f"/proc/{self.pid}/task/{thread}/comm") as comm:
                    lines.append(f"  thread {thread} ({comm.read().strip()}) waits in "
                                 f"{wchan.read().strip() or '-'}")
            except OSError:
                pass
        lines.append(f"stderr:\n{self.stderr()}")
        if self.running() and shutil.which("gdb"):
            try:
                trace = subprocess.run(["gdb", "-p", str(self.pid), "-batch", "-ex",
                                        "thread apply all bt"], capture_output=True, text=True,
                                       timeout=BACKTRACE_TIMEOUT).stdout
                lines.append("stacks:\n" + "\n".join(
                    line for line in trace.splitlines() if line.startswith(("#", "Thread"))))
            except subprocess.TimeoutExpired:
                lines.append("stacks: gdb took too long")
        return "\n".join(lines)

    def cwd(self):
        return os.readlink(f"/proc/{self.pid}/cwd")
