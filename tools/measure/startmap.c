/* Start-up and idle figures of the game's window, measured from outside under a display (Xvfb will do).
 *
 *   cc -O2 -o build/startmap tools/measure/startmap.c -lX11
 *   build/startmap [-n RUNS] [-i SECONDS] PROGRAM [ARGS...]
 *
 * Each run starts PROGRAM in a fresh temporary folder (with SDL's silent audio driver unless
 * SDL_AUDIODRIVER is set) and waits for the MapNotify of its window on the root window, which it sees at
 * once rather than by polling. It prints the wall time from the start to the map and the CPU time the
 * program had used by then (the kernel's nanosecond count in /proc/PID/schedstat, summed over its threads);
 * the window is mapped once its first picture is drawn. With -i, the first run then waits two seconds at
 * the title and counts, over SECONDS, the CPU time and the wake-ups: the context switches of all its
 * threads (/proc/PID/task/TID/status), each the end of one sleep. Medians of the runs come last. The
 * program is ended with SIGTERM.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* CPU seconds and context switches of every thread of the process. */
static void threadTotals(pid_t pid, double* cpu, long* switches) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    *cpu = 0;
    *switches = 0;
    DIR* dir = opendir(path);
    if (!dir) return;
    struct dirent* e;
    while ((e = readdir(dir))) {
        if (e->d_name[0] == '.') continue;
        char file[512], line[256];
        snprintf(file, sizeof file, "%s/%s/schedstat", path, e->d_name);
        FILE* f = fopen(file, "r");
        if (f) {
            unsigned long long ns = 0;
            if (fscanf(f, "%llu", &ns) == 1) *cpu += ns / 1e9;
            fclose(f);
        }
        snprintf(file, sizeof file, "%s/%s/status", path, e->d_name);
        f = fopen(file, "r");
        if (!f) continue;
        while (fgets(line, sizeof line, f)) {
            long n;
            if (sscanf(line, "voluntary_ctxt_switches: %ld", &n) == 1 ||
                sscanf(line, "nonvoluntary_ctxt_switches: %ld", &n) == 1)
                *switches += n;
        }
        fclose(f);
    }
    closedir(dir);
}

static int compare(const void* a, const void* b) {
    double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double median(double* v, int n) {
    qsort(v, (size_t)n, sizeof *v, compare);
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int main(int argc, char** argv) {
    int runs = 15, opt;
    double idle = 0;
    while ((opt = getopt(argc, argv, "+n:i:")) != -1) {
        if (opt == 'n')
            runs = atoi(optarg);
        else if (opt == 'i')
            idle = atof(optarg);
        else
            return 2;
    }
    if (optind >= argc || runs < 1) {
        fprintf(stderr, "usage: %s [-n RUNS] [-i SECONDS] PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    char program[4096];
    if (!realpath(argv[optind], program)) {
        perror(argv[optind]);
        return 2;
    }
    argv[optind] = program;
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "no display\n");
        return 1;
    }
    setenv("SDL_AUDIODRIVER", getenv("SDL_AUDIODRIVER") ? getenv("SDL_AUDIODRIVER") : "dummy", 1);
    double* wall = calloc((size_t)runs, sizeof *wall);
    double* cpu = calloc((size_t)runs, sizeof *cpu);
    for (int r = 0; r < runs; ++r) {
        XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
        XSync(d, True); /* drops what came before */
        char folder[] = "/tmp/startmap.XXXXXX";
        if (!mkdtemp(folder)) return 1;
        const double t0 = now();
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(folder) != 0) _exit(127);
            freopen("/dev/null", "w", stdout);
            execv(program, argv + optind);
            _exit(127);
        }
        XEvent e;
        do XNextEvent(d, &e);
        while (e.type != MapNotify);
        wall[r] = (now() - t0) * 1000;
        long switches;
        threadTotals(pid, &cpu[r], &switches);
        cpu[r] *= 1000;
        printf("run %2d: mapped after %.1f ms, %.1f ms of CPU\n", r + 1, wall[r], cpu[r]);
        if (r == 0 && idle > 0) {
            sleep(2);
            double cpu0, cpu1;
            long sw0, sw1;
            threadTotals(pid, &cpu0, &sw0);
            const double w0 = now();
            usleep((useconds_t)(idle * 1e6));
            threadTotals(pid, &cpu1, &sw1);
            const double w = now() - w0;
            printf("idle at the title over %.0f s: %.3f %% of one core, %.1f wake-ups a second\n", w,
                   (cpu1 - cpu0) / w * 100, (sw1 - sw0) / w);
        }
        kill(pid, SIGTERM);
        waitpid(pid, NULL, 0);
        char cmd[64];
        snprintf(cmd, sizeof cmd, "rm -rf %s", folder);
        if (system(cmd) != 0) return 1;
    }
    printf("%d runs: start to map median %.1f ms, CPU to map median %.1f ms\n", runs, median(wall, runs),
           median(cpu, runs));
    XCloseDisplay(d);
    return 0;
}
