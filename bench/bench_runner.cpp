// Times whole runs of the executables on generated set-ups against two
// floors of moving the same bytes. The cache floor: `cat` of both inputs to
// /dev/null, then `cat` of the produced control file into a new file. The
// durable floor: the same, then `sync` of the new file and `mv` of it over an
// old copy of the control file, as the program must make its file durable
// before it replaces the old one. The floors and the runs are interleaved,
// and every figure is the median of several rounds.
//
//   bench_runner GENERATOR WORK_FOLDER ROUNDS OS2_EXE DOS_EXE
//
// It prints one Markdown table with all the CPUs the runner may use and one
// with two of them (the runner, the floors and the program all limited to
// them); nothing in it fails on a time. The rows "OS/2, split" run the same
// areas with the tosser's lines in an included file and an area file, the
// rows "OS/2, fidoconfig" as a Husky board's fidoconfig with an include.

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
  double seconds = 0;
  double peakMegabytes = 0;
};

// Runs `argv` in `folder` with its standard output going to `output`.
Sample RunProcess(const std::vector<std::string>& argv,
                  const std::string& folder, const std::string& output) {
  auto start = std::chrono::steady_clock::now();
  pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(126);
    int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int null = ::open("/dev/null", O_WRONLY);
    if (out < 0 || null < 0) ::_exit(126);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& arg : argv)
      args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(pid, &status, 0, &usage);
  auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed in %s\n", argv[0].c_str(), folder.c_str());
    std::exit(1);
  }
  return {std::chrono::duration<double>(end - start).count(),
          static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double FileMegabytes(const std::string& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return static_cast<double>(info.st_size) / (1024.0 * 1024.0);
}

struct Build {
  std::string name;
  std::string exe;
  std::vector<long> sizes;
  std::string layout;  // of the generated set-up; empty: one tosser file
};

// The files the program reads besides its own configuration.
std::vector<std::string> InputFiles(const std::string& layout) {
  if (layout == "split") {
    return {"areas.bbs", "squish.cfg", "echoareas.cfg", "tosser.bbs"};
  }
  if (layout == "fidoconfig") return {"config", "areas.cfg"};
  return {"areas.bbs", "squish.cfg"};
}

// One row per build that runs `areas` in `layout`, on a set-up generated
// for it.
void RunSize(const std::string& work, const std::string& generator, long areas,
             const std::string& layout, int rounds,
             const std::vector<Build>& builds) {
  std::vector<const Build*> here;
  for (const Build& build : builds) {
    if (build.layout == layout &&
        std::find(build.sizes.begin(), build.sizes.end(), areas) !=
            build.sizes.end()) {
      here.push_back(&build);
    }
  }
  if (here.empty()) return;
  const int groups = 20;
  std::string folder =
      work + "/" + std::to_string(areas) + (layout.empty() ? "" : "-" + layout);
  ::mkdir(work.c_str(), 0755);
  ::mkdir(folder.c_str(), 0755);
  RunProcess({generator, folder, std::to_string(areas), std::to_string(groups),
              "1", layout.empty() ? "one" : layout},
             ".", "/dev/null");
  std::vector<std::string> cat = {"cat"};
  double inputs = 0;
  for (const std::string& file : InputFiles(layout)) {
    inputs += FileMegabytes(folder + "/" + file);
    cat.push_back(file);
  }

  // A first run leaves the control file that the floors copy.
  RunProcess({here.front()->exe, "tarvelo.cfg"}, folder, "/dev/null");

  std::vector<double> cacheFloor, durableFloor;
  std::vector<std::vector<double>> wall(here.size()), peak(here.size());
  for (int round = 0; round < rounds; ++round) {
    ::unlink((folder + "/floor.ctl").c_str());
    RunProcess({"cp", "msgarea.ctl", "old.ctl"}, folder, "/dev/null");
    double seconds = RunProcess(cat, folder, "/dev/null").seconds;
    seconds += RunProcess({"cat", "msgarea.ctl"}, folder, folder + "/floor.ctl")
                   .seconds;
    cacheFloor.push_back(seconds);
    seconds += RunProcess({"sync", "floor.ctl"}, folder, "/dev/null").seconds;
    seconds +=
        RunProcess({"mv", "floor.ctl", "old.ctl"}, folder, "/dev/null").seconds;
    durableFloor.push_back(seconds);
    for (std::size_t b = 0; b < here.size(); ++b) {
      Sample sample =
          RunProcess({here[b]->exe, "tarvelo.cfg"}, folder, "/dev/null");
      wall[b].push_back(sample.seconds);
      peak[b].push_back(sample.peakMegabytes);
    }
  }
  ::unlink((folder + "/old.ctl").c_str());

  double cacheSeconds = Median(cacheFloor);
  double durableSeconds = Median(durableFloor);
  for (std::size_t b = 0; b < here.size(); ++b) {
    double seconds = Median(wall[b]);
    double megabytes = Median(peak[b]);
    std::printf(
        "| %s | %ld | %.1f | %.3f | %.1f | %.1f | %.2f | %.1f | %.1f | "
        "%.2f | %.2f |\n",
        here[b]->name.c_str(), areas, seconds * 1e3,
        seconds * 1e6 / static_cast<double>(areas), megabytes, inputs,
        megabytes / inputs, cacheSeconds * 1e3, durableSeconds * 1e3,
        seconds / cacheSeconds, seconds / durableSeconds);
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr,
                 "usage: bench_runner GENERATOR WORK ROUNDS OS2_EXE DOS_EXE\n");
    return 2;
  }
  std::string generator = argv[1], work = argv[2];
  int rounds = std::max(1, std::atoi(argv[3]));
  // The DOS build's 16-bit counters stop at 32767 areas.
  std::vector<Build> builds = {
      {"OS/2", argv[4], {2000, 10000, 100000, 1000000}, ""},
      {"DOS", argv[5], {2000, 10000, 30000}, ""},
      {"OS/2, split", argv[4], {100000, 1000000}, "split"},
      {"OS/2, fidoconfig", argv[4], {100000, 1000000}, "fidoconfig"}};
  const std::vector<long> sizes = {2000, 10000, 30000, 100000, 1000000};

  cpu_set_t all;
  CPU_ZERO(&all);
  ::sched_getaffinity(0, sizeof all, &all);
  cpu_set_t two;
  CPU_ZERO(&two);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu) {
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &two);
      ++taken;
    }
  }
  for (const cpu_set_t* cpus : {&all, &two}) {
    // The runner's children inherit its CPUs, as under `taskset`.
    ::sched_setaffinity(0, sizeof *cpus, cpus);
    std::printf(
        "\n%d CPUs:\n\n"
        "| build | areas | wall (ms) | per area (us) | peak RSS (MB) | "
        "inputs (MB) | RSS / inputs | cache floor (ms) | durable floor (ms) | "
        "wall / cache floor | wall / durable floor |\n"
        "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n",
        CPU_COUNT(cpus));
    for (long areas : sizes) {
      RunSize(work, generator, areas, "", rounds, builds);
      RunSize(work, generator, areas, "split", rounds, builds);
      RunSize(work, generator, areas, "fidoconfig", rounds, builds);
    }
  }
  ::sched_setaffinity(0, sizeof all, &all);
  return 0;
}
