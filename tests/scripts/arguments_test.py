#!/usr/bin/python3
"""The project's commands and their arguments: --help says what the command does and which
options it takes, with status 0; an unknown argument gets the usage line on stderr, status 2,
and nothing is installed, built or run."""
import os
import subprocess
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The command, and the options its --help must name.
COMMANDS = {
    "run": ["--windows", "--windows-x64", "--web", "--help"],
    "test": ["--help"],
}
# Arguments every command refuses: unknown ones, and a known one with another after it.
REFUSED = [["--bogus"], ["-h"], ["--help", "extra"], ["windows"]]
TIMEOUT = 30


def run(command, *arguments):
    return subprocess.run([os.path.join(ROOT, command), *arguments], capture_output=True,
                          text=True, timeout=TIMEOUT, stdin=subprocess.DEVNULL)


class Arguments(unittest.TestCase):
    def test_help_describes_the_command_and_its_options(self):
        for command, options in COMMANDS.items():
            with self.subTest(command=command):
                result = run(command, "--help")
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, "")
                first, *rest = result.stdout.splitlines()
                self.assertTrue(first.startswith(f"usage: ./{command} "), first)
                text = "\n".join(rest)
                self.assertRegex(text, r"(?m)^Exit status: ")
                for option in options:
                    self.assertRegex(text, rf"(?m)^\s+{option}\b", option)

    def test_unknown_arguments_get_the_usage_line_and_status_2(self):
        for command in COMMANDS:
            for arguments in REFUSED:
                with self.subTest(command=command, arguments=arguments):
                    result = run(command, *arguments)
                    self.assertEqual(result.returncode, 2, result.stdout)
                    self.assertEqual(result.stdout, "")
                    self.assertRegex(result.stderr, rf"^usage: ./{command} .*\n$")


if __name__ == "__main__":
    unittest.main()
