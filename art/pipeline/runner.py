"""Finds the sources, plans those that changed and runs their jobs in parallel."""

import fcntl
import json
import os
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

from .cache import run_cached
from .jobs import PACKAGE, Context, SourceError, stamp


class Build:
    """One incremental build.

    The state holds, for each source, the stamps of the files that it read and the outputs of each of its jobs.
    """

    def __init__(self, folders, builders):
        self.folders = folders
        self.builders = builders
        self.errors = []
        self.jobs_run = 0
        self.state = {}
        self._code = {str(path): stamp(path) for path in PACKAGE.rglob("*.py") if not _is_test(path)}

    def run(self, filters=()):
        """Builds the sources whose paths contain one of the filters, or all. True when none has a mistake."""
        self.folders.work.mkdir(parents=True, exist_ok=True)
        self.folders.out.mkdir(parents=True, exist_ok=True)
        state_file = self.folders.work / "state.json"
        with open(self.folders.work / "lock", "w") as lock, ProcessPoolExecutor() as pool:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._load(state_file)
            sources = self._find_sources()
            self._forget([name for name in self.state if name not in sources])
            for stage in sorted({builder.stage for builder in self.builders}):
                wanted = {
                    name: builder
                    for name, builder in sources.items()
                    if builder.stage == stage and (not filters or any(text in name for text in filters))
                }
                self._run_stage(pool, {name: builder for name, builder in wanted.items() if self._is_stale(name)})
                _write(state_file, json.dumps({"code": self._code, "sources": self.state}).encode())
        return not self.errors

    def outputs(self):
        """{asset or part: the source that makes it}."""
        return {output: name for name in self.state for output in self._outputs_of(name)}

    def _outputs_of(self, name):
        return [output for outputs in self.state[name]["jobs"].values() for output in outputs]

    def _load(self, state_file):
        try:
            saved = json.loads(state_file.read_text())
        except (OSError, ValueError):
            return
        self.state = saved["sources"]
        if saved["code"] != self._code:
            for entry in self.state.values():
                entry["read"] = None

    def _find_sources(self):
        sources = {}
        for path in sorted(self.folders.art.rglob("*")):
            relative = path.relative_to(self.folders.art)
            builder = next((builder for builder in self.builders if path.name.endswith(builder.suffix)), None)
            if builder and relative.parts[0] not in ("pipeline", "library"):
                sources[relative.as_posix()] = builder
        return sources

    def _is_stale(self, name):
        read = self.state.get(name, {}).get("read")
        unchanged = read and all(stamp(path) == seen for path, seen in read.items())
        return not (unchanged and self._exist(self._outputs_of(name)))

    def _exist(self, outputs):
        return all(self.folders.locate(output).is_file() for output in outputs)

    def _forget(self, names):
        before = self.outputs()
        for name in names:
            del self.state[name]
        self._remove_stale(before)

    def _remove_stale(self, before):
        for output in before.keys() - self.outputs().keys():
            self.folders.locate(output).unlink(missing_ok=True)

    def _run_stage(self, pool, sources):
        before = self.outputs()
        plans = {pool.submit(_plan, builder, self.folders, name): name for name, builder in sources.items()}
        running = {}
        for plan in as_completed(plans):
            name = plans[plan]
            entry = self.state.setdefault(name, {"jobs": {}})
            entry["read"] = None
            if not self._succeeded(name, plan):
                continue
            entry["read"], jobs = plan.result()
            done = {key: files for key, files in entry["jobs"].items() if key in jobs and self._exist(files)}
            entry["jobs"] = {key: done.get(key, []) for key in jobs}
            for key in [key for key in jobs if not done.get(key)]:
                running[pool.submit(_execute, jobs[key], key, self.folders)] = (name, key)

        for job, (name, key) in running.items():
            if self._succeeded(name, job):
                self.state[name]["jobs"][key] = job.result()
                self.jobs_run += 1
        self._remove_stale(before)
        self._refuse_duplicates()

    def _succeeded(self, name, future):
        error = future.exception()
        if error:
            self._fail(name, error if isinstance(error, SourceError) else "".join(traceback.format_exception(error)))
        return error is None

    def _fail(self, name, message):
        self.state[name]["read"] = None
        line = f"{self.folders.art / name}: error: {message}"
        if line not in self.errors:
            self.errors.append(line)

    def _refuse_duplicates(self):
        makers = {}
        for name in self.state:
            for output in self._outputs_of(name):
                if output in makers:
                    self._fail(name, f'"{output}" is also made by {makers[output]}')
                    # Either may have written last, so whichever keeps the name must write it again.
                    self.folders.locate(output).unlink(missing_ok=True)
                makers[output] = name


def _is_test(path):
    return path.parent.name == "tests"


def _plan(builder, folders, name):
    context = Context(folders)
    jobs = builder.plan(context.depend(folders.art / name), context)
    return context.stamps, {job.key(): job for job in jobs}


def _execute(job, key, folders):
    files = run_cached(job, key)
    for name, data in files.items():
        if Path(name).is_absolute() or ".." in Path(name).parts:
            raise SourceError(f'"{name}" lies outside the assets')
        _write(folders.locate(name), data)
    return list(files)


def _write(path, data):
    """Leaves an unchanged file alone, so that what is built from it stays fresh."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f"{path.name}.{os.getpid()}.tmp")
    temporary.write_bytes(data)
    temporary.replace(path)
