"""Helper servers that say on a pipe once they are ready, and their orderly end."""
import os
import select
import subprocess


def start_reporting(make_argv, env, timeout, name):
    """Starts the server from make_argv(fd), fd being the write end of a pipe on which it writes
    one line once it is ready; gives the process and that line. Fails, with the server ended,
    when the line does not come within timeout seconds."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(make_argv(write_end), pass_fds=(write_end,), env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(write_end)
    try:
        text = b""
        while not text.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], timeout)
            if not ready:
                raise AssertionError(f"{name} did not start within {timeout} s")
            chunk = os.read(read_end, 1024)
            if not chunk:
                raise AssertionError(f"{name} ended at start (status {process.poll()})")
            text += chunk
    except BaseException:
        stop(process)
        raise
    finally:
        os.close(read_end)
    return process, text.decode().strip()


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=5)
