"""Results of jobs, stored by the job's key so that several checkouts can share them."""

import os
import zipfile
from pathlib import Path


def run_cached(job, key):
    """The job's files, from the folder in $RAVOK_ART_CACHE when that is set and already holds them."""
    folder = os.environ.get("RAVOK_ART_CACHE")
    if not folder:
        return job.function(*job.args)

    entry = Path(folder) / key[:2] / f"{key}.zip"
    try:
        with zipfile.ZipFile(entry) as archive:
            return {name: archive.read(name) for name in archive.namelist()}
    except (OSError, zipfile.BadZipFile):
        pass

    files = job.function(*job.args)
    # Another build may be reading or writing the same entry: it only ever appears whole.
    entry.parent.mkdir(parents=True, exist_ok=True)
    temporary = entry.with_suffix(f".{os.getpid()}.tmp")
    with zipfile.ZipFile(temporary, "w") as archive:
        for name, data in files.items():
            archive.writestr(name, data)
    temporary.replace(entry)
    return files
